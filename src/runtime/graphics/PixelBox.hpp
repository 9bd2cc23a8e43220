#pragma once

#include "runtime/core/Geometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace glisk {

/// The nearest pixel edge. What is absurdly far away, or not a number, ends far off any surface.
inline int nearestPixel(double position)
{
    constexpr double FAR = 1 << 28;
    return static_cast<int>(position > -FAR ? std::floor(std::min(position, FAR) + 0.5) : -FAR);
}

/// A rectangle of whole pixels, without its right and bottom edges.
struct PixelBox
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// Every pixel that the rectangle touches.
    static PixelBox around(const Rect& rect)
    {
        constexpr double SLACK = 1e-6;
        return {nearestPixel(std::floor(rect.x + SLACK)), nearestPixel(std::floor(rect.y + SLACK)),
                nearestPixel(std::ceil(rect.right() - SLACK)),
                nearestPixel(std::ceil(rect.bottom() - SLACK))};
    }

    static PixelBox nearest(const Rect& rect)
    {
        return {nearestPixel(rect.x), nearestPixel(rect.y), nearestPixel(rect.right()),
                nearestPixel(rect.bottom())};
    }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    std::int64_t area() const { return isEmpty() ? 0 : std::int64_t{width()} * height(); }
    Rect rect() const { return {1.0 * left, 1.0 * top, 1.0 * width(), 1.0 * height()}; }

    bool contains(const PixelBox& other) const { return intersection(other) == other; }
    PixelBox moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }

    PixelBox intersection(const PixelBox& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    PixelBox united(const PixelBox& other) const
    {
        if (isEmpty() || other.isEmpty())
            return isEmpty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    bool operator==(const PixelBox&) const = default;
};

/// Whether it neither turns nor shears.
inline bool isUpright(const Matrix& matrix)
{
    return std::abs(matrix.b) < 1e-9 && std::abs(matrix.c) < 1e-9;
}

/// Whether the two differ only by a translation.
inline bool sameShape(const Matrix& one, const Matrix& other)
{
    return std::abs(one.a - other.a) + std::abs(one.b - other.b) + std::abs(one.c - other.c) +
               std::abs(one.d - other.d) <
           1e-7;
}

/// Whether anything drawn through it can be seen.
inline bool isDrawable(const Matrix& matrix)
{
    const double determinant = matrix.a * matrix.d - matrix.b * matrix.c;
    return std::isfinite(determinant + matrix.tx + matrix.ty) && std::abs(determinant) > 1e-12;
}

} // namespace glisk
