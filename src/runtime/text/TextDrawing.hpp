#pragma once

#include "runtime/graphics/Drawing.hpp"
#include "runtime/text/TextLayout.hpp"

namespace glisk {

/// The picture of a text field, in the field's coordinates.
class TextDrawing : public Drawing
{
public:
    struct Look
    {
        TextLayout layout;
        TextFormat format;
        Rect box;
        /// Where the layout's origin lies.
        Point origin;
        /// In the layout's coordinates.
        std::optional<Rect> caret;
        bool border = false;

        bool operator==(const Look&) const = default;
    };

    /// Fields that look the same share one drawing, and so its cached pixels.
    static Ref<const Drawing> of(const Look& look);

    explicit TextDrawing(Look look) : m_look(std::move(look)) {}

    Rect bounds() const override;
    /// Tracing and filling glyphs take turns with every other use of Pango, but outlines and shadows, most of
    /// the work, are stroked side by side.
    bool isThreadSafe() const override { return true; }
    void render(_cairo* context) const override;

private:
    void paintSilhouette(_cairo* context, std::uint32_t argb, Point offset) const;
    void paintBullet(_cairo* context) const;

    Look m_look;
};

} // namespace glisk
