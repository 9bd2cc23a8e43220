#include "runtime/graphics/Drawing.hpp"

#include "runtime/core/Log.hpp"

#include <librsvg/rsvg.h>

#include <atomic>
#include <cmath>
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
    bool isThreadSafe() const override { return true; }

    void render(cairo_t* context) const override
    {
        cairo_matrix_t matrix;
        cairo_get_matrix(context, &matrix);
        if (matrix.xx > 0 && matrix.yy > 0 && matrix.xy == 0 && matrix.yx == 0)
            return renderUpright(context);

        // librsvg fails to size its layers under a turn or a mirror, and may abort. So it draws upright
        // into a recording, which is then replayed turned.
        const Matrix scale =
            Matrix::scaling(std::hypot(matrix.xx, matrix.yx), std::hypot(matrix.xy, matrix.yy));
        cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
        cairo_t* recorder = cairo_create(recording);
        cairo_scale(recorder, scale.a, scale.d);
        cairo_translate(recorder, -m_bounds.x, -m_bounds.y);
        renderUpright(recorder);
        cairo_destroy(recorder);

        cairo_save(context);
        cairo_translate(context, m_bounds.x, m_bounds.y);
        cairo_scale(context, 1 / scale.a, 1 / scale.d);
        cairo_set_source_surface(context, recording, 0, 0);
        cairo_paint(context);
        cairo_restore(context);
        cairo_surface_destroy(recording);
    }

private:
    void renderUpright(cairo_t* context) const
    {
        GError* error = nullptr;
        // A parsed document is many times the size of its text, and parsing is a small part of a rendering
        // that is rarely repeated. With no base address, librsvg refuses every reference to another file.
        const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(m_document.data()), m_document.size(),
                                      &error),
            g_object_unref);
        const RsvgRectangle viewport{m_bounds.x, m_bounds.y, m_bounds.width, m_bounds.height};
        if (handle)
            rsvg_handle_render_document(handle.get(), context, &viewport, &error);
        if (error) {
            if (!m_reported.exchange(true))
                Log::error("{}: cannot draw the SVG: {}", m_origin, error->message);
            g_error_free(error);
        }
    }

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
    std::optional<std::uint32_t> flatColor() const override { return m_color; }

    void render(cairo_t* context) const override
    {
        const auto channel = [this](int shift) { return (m_color >> shift & 0xFF) / 255.0; };
        cairo_set_source_rgba(context, channel(16), channel(8), channel(0), channel(24));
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
    return std::make_shared<SvgDrawing<std::string>>(std::move(document), bounds, std::move(origin));
}

Ref<const Drawing> Drawing::svgAsset(std::string_view document, const Rect& bounds, std::string origin)
{
    return std::make_shared<SvgDrawing<std::string_view>>(document, bounds, std::move(origin));
}

Ref<const Drawing> Drawing::rectangle(const Rect& rect, std::uint32_t argb)
{
    return std::make_shared<RectangleDrawing>(rect, argb);
}

} // namespace glisk
