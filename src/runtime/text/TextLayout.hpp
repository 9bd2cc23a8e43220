#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Object.hpp"
#include "runtime/text/RichText.hpp"

struct _cairo;

namespace glisk {

/// Text broken into lines and glyphs. It never changes and is cheap to copy.
///
/// Glyphs are set at one reference size and scaled, so trying a line at many sizes shapes it only once.
class TextLayout
{
public:
    /// Lines are wrapped when there is a `wrapWidth`, and otherwise aligned within the widest.
    TextLayout(const RichText& text, const TextFormat& format, std::optional<double> wrapWidth);

    double width() const;
    double height() const;
    int lineCount() const;
    /// The box around what the glyphs paint.
    Rect ink() const;

    /// The caret before that byte: a box with no width.
    Rect caretAt(std::size_t offset) const;
    std::size_t offsetAt(Point point) const;

    /// Adds the outlines of all glyphs to the current path.
    void trace(_cairo* context) const;
    /// Fills the glyphs in `color`, or in that of their span.
    void fill(_cairo* context, std::uint32_t color) const;

    bool operator==(const TextLayout&) const = default;

private:
    struct Request;
    struct Shaped;

    Ref<const Shaped> m_shaped;
    /// Pixels per Pango unit.
    double m_unit;
};

} // namespace glisk
