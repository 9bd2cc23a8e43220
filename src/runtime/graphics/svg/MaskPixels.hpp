#pragma once

#include "runtime/core/Geometry.hpp"

#include <cairo.h>

namespace glisk::svg {

/// A mask's pixels, made from the luminance of what its content drew, in the target's device space.
class MaskPixels
{
public:
    /// For a mask over `region` of the target's current user space, clipped to what the target can show.
    MaskPixels(cairo_t* target, const Rect& region);
    ~MaskPixels();

    MaskPixels(const MaskPixels&) = delete;
    MaskPixels& operator=(const MaskPixels&) = delete;

    /// Where the content draws; null when the mask covers nothing that can be seen.
    cairo_t* context() const { return m_context; }

    /// Paints the target's source through the mask, at that opacity.
    void apply(cairo_t* target, double opacity);

private:
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_context = nullptr;
    int m_x = 0;
    int m_y = 0;
};

} // namespace glisk::svg
