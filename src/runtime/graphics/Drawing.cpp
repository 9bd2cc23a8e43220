/*
 * Makes the two kinds of drawing behind the factory functions: an SVG document, parsed at each
 * render, and a rectangle of one colour. Callers see only the Drawing interface, and neither kind
 * changes what it paints after it is made.
 */
#include "runtime/graphics/Drawing.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/graphics/svg/Painter.hpp"
#include "runtime/graphics/svg/Values.hpp"

#include <cairo.h>

#include <atomic>
#include <utility>

namespace glisk {

namespace {

/// `Text` is a string, or a view of one.
template <class Text>
class SvgDrawing final : public Drawing
{
public:
    SvgDrawing(Text document, const Rect& bounds, std::string origin)
        : m_document(std::move(document)), m_bounds(bounds), m_origin(std::move(origin))
    {}

    Rect bounds() const override { return m_bounds; }
    // render() only reads the members, apart from the flag, which is atomic for this reason.
    bool isThreadSafe() const override { return true; }

    void render(cairo_t* context) const override
    {
        try {
            svg::paint(context, m_document, m_bounds);
        } catch (const Error& error) {
            // exchange() returns the old value, so of several threads that fail together just one
            // logs, and later failures are silent. The error goes no further, so one bad document
            // does not stop the caller's painting.
            if (!m_reported.exchange(true))
                Log::error("{}: cannot draw the SVG: {}", m_origin, error.what());
        }
    }

private:
    Text m_document;
    mutable std::atomic<bool> m_reported = false;
    Rect m_bounds;
    std::string m_origin;
};

class RectangleDrawing final : public Drawing
{
public:
    RectangleDrawing(const Rect& rect, std::uint32_t argb) : m_rect(rect), m_color(argb) {}

    Rect bounds() const override { return m_rect; }
    // Lets a caller fill the bounds itself instead of calling render().
    std::optional<std::uint32_t> flatColor() const override { return m_color; }

    void render(cairo_t* context) const override
    {
        using svg::channel;
        // The shifts pick bytes out of 0xAARRGGBB; cairo wants alpha last, though it is the top
        // byte.
        cairo_set_source_rgba(context, channel(m_color, 16), channel(m_color, 8), channel(m_color, 0),
                              channel(m_color, 24));
        cairo_rectangle(context, m_rect.x, m_rect.y, m_rect.width, m_rect.height);
        cairo_fill(context);
    }

private:
    Rect m_rect;
    std::uint32_t m_color;
};

} // namespace

Ref<const Drawing> Drawing::svg(std::string document, const Rect& bounds, std::string origin)
{
    // The string moves into the drawing, which then owns its text.
    return std::make_shared<SvgDrawing<std::string>>(std::move(document), bounds, std::move(origin));
}

Ref<const Drawing> Drawing::svgAsset(std::string_view document, const Rect& bounds, std::string origin)
{
    // Only the view is stored, so the text must outlive the drawing.
    return std::make_shared<SvgDrawing<std::string_view>>(document, bounds, std::move(origin));
}

Ref<const Drawing> Drawing::rectangle(const Rect& rect, std::uint32_t argb)
{
    return std::make_shared<RectangleDrawing>(rect, argb);
}

} // namespace glisk
