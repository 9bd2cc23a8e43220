/*
 * Does the arithmetic for upright rectangles and affine transforms in doubles. Overlap tests go
 * through the intersection, whose empty results share one form, and composing matrices reuses the
 * mapping of a point. Nothing here changes its operands; each operation returns a new value.
 */
#include "runtime/core/Geometry.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {

bool Rect::contains(Point point) const
{
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to one of them only.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::contains(const Rect& other) const
{
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

bool Rect::intersects(const Rect& other) const
{
    return !intersection(other).isEmpty();
}

Rect Rect::intersection(const Rect& other) const
{
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that are apart give a negative size here and touching ones give 0; both become
    // the zero rectangle.
    const Rect shared{left, top, std::min(right(), other.right()) - left,
                      std::min(bottom(), other.bottom()) - top};
    return shared.isEmpty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const
{
    // Both sizes must be 0 to be ignored: a line of width 0 and height 5 still widens the box.
    if (other.width == 0 && other.height == 0)
        return *this;
    if (width == 0 && height == 0)
        return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::inflated(double dx, double dy) const
{
    return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
}

Matrix Matrix::then(const Matrix& next) const
{
    // The offset goes through `next` as a point: moving by 3 and then doubling gives 6, doubling
    // first gives 3.
    const Point origin = next.apply(Point{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverted() const
{
    const double determinant = a * d - b * c;
    // Also turns away subnormal, infinite and not-a-number determinants, not just 0.
    if (!std::isnormal(determinant))
        return std::nullopt;
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

Point Matrix::apply(Point point) const
{
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Matrix::apply(const Rect& rect) const
{
    const Point corner = apply(Point{rect.x, rect.y});
    // The two edges as vectors from the corner; their negative parts move the box's origin. A
    // quarter turn (0, 1, -1, 0) of a 4 by 2 rectangle at the origin gives across (0, 4) and down
    // (-2, 0), so the box starts at (-2, 0) and measures 2 by 4.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

} // namespace glisk
