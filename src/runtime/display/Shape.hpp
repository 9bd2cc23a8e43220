#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/graphics/Drawing.hpp"

namespace glisk {

class Shape : public DisplayObject
{
public:
    explicit Shape(const Ref<const Drawing>& drawing) : m_drawing(drawing), m_bounds(drawing->bounds()) {}
    /// An unseen area that counts in bounds and under the pointer.
    explicit Shape(const Rect& area) : m_bounds(area) {}

    Ref<const Drawing> drawing() const override { return m_drawing; }

protected:
    Rect contentBounds(const Matrix& matrix) const override { return matrix.apply(m_bounds); }

private:
    Ref<const Drawing> m_drawing;
    Rect m_bounds;
};

} // namespace glisk
