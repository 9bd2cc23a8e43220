#pragma once

#include <optional>

namespace glisk {

struct Point
{
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    bool contains(Point point) const;
    bool contains(const Rect& other) const;
    bool intersects(const Rect& other) const;
    /// Empty when the two do not overlap.
    Rect intersection(const Rect& other) const;
    /// The box around both; a rectangle with neither width nor height adds nothing.
    Rect united(const Rect& other) const;
    Rect inflated(double dx, double dy) const;

    bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix
{
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    /// This transform followed by `next`.
    Matrix then(const Matrix& next) const;
    /// Nothing for a singular matrix.
    std::optional<Matrix> inverted() const;
    Point apply(Point point) const;
    /// The box around the transformed rectangle.
    Rect apply(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace glisk
