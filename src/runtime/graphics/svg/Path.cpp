/*
 * Reads SVG path data and adds its segments to a cairo path. A loop finds the command letters and
 * hands each set of arguments to a step, which reads the numbers, makes relative points absolute
 * and adds the segment. The steps share the current point, the start of the subpath and the last
 * control point, since later segments are measured from them or mirror them. Quadratic curves and
 * elliptical arcs are turned into what cairo can draw. The first fault ends the reading and leaves
 * the segments added before it.
 */
#include "runtime/graphics/svg/Path.hpp"

#include "runtime/graphics/svg/Values.hpp"

#include <cairo.h>

#include <cmath>
#include <numbers>

namespace glisk::svg {
namespace {

struct Point
{
    double x = 0;
    double y = 0;
};

/// Below this a radius draws a line, and a turned unit circle's matrix could not be inverted.
constexpr double SMALLEST_RADIUS = 1e-9;

/// The elliptical arc from `from` to `to`, by way of its centre.
void arc(cairo_t* context, Point from, Point radius, double degrees, bool large, bool sweep, Point to)
{
    // With equal ends the centre is undetermined, so nothing is added.
    if (from.x == to.x && from.y == to.y)
        return;
    double rx = std::abs(radius.x);
    double ry = std::abs(radius.y);
    if (rx < SMALLEST_RADIUS || ry < SMALLEST_RADIUS) {
        cairo_line_to(context, to.x, to.y);
        return;
    }
    const double turn = degrees * std::numbers::pi / 180;
    const double cos = std::cos(turn);
    const double sin = std::sin(turn);
    // The start point in the ellipse's own axes, halfway from the end.
    const double x1 = cos * (from.x - to.x) / 2 + sin * (from.y - to.y) / 2;
    const double y1 = -sin * (from.x - to.x) / 2 + cos * (from.y - to.y) / 2;
    // Radii too small to reach the end grow until they just do.
    const double reach = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    // From (0, 0) to (10, 0) with both radii 3, x1 is -5 and reach is 25/9, so the radii grow by
    // 5/3 to 5 and the centre falls halfway between the ends.
    if (reach > 1) {
        rx *= std::sqrt(reach);
        ry *= std::sqrt(reach);
    }
    const double across = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Two ellipses of this size pass through both points, and the sign picks one by the flags.
    // Rounding can take the difference just below zero when the radii have been grown, hence the
    // floor under the root. From (0, 0) to (10, 0) with radii 10, large off and sweep on, the
    // factor is about 1.73 and the centre is (5, 8.66).
    const double factor = (large == sweep ? -1 : 1) *
                          std::sqrt(std::max(0.0, (rx * rx * ry * ry - across) / std::max(across, 1e-300)));
    const double centreX = factor * rx * y1 / ry;
    const double centreY = -factor * ry * x1 / rx;
    // Dividing by the radii makes the ellipse a unit circle, on which plain angles hold. The end
    // is at (-x1, -y1), as the origin is halfway between the two points.
    const double start = std::atan2((y1 - centreY) / ry, (x1 - centreX) / rx);
    double span = std::atan2((-y1 - centreY) / ry, (-x1 - centreX) / rx) - start;
    if (sweep && span < 0)
        span += 2 * std::numbers::pi;
    // The span must have the sign of the direction drawn: 60 degrees with sweep off becomes -300,
    // the long way round.
    if (!sweep && span > 0)
        span -= 2 * std::numbers::pi;

    // Cairo transforms points as they are added, so the arc keeps its shape after the restore,
    // while a later stroke is not stretched by the radii.
    cairo_save(context);
    cairo_translate(context, cos * centreX - sin * centreY + (from.x + to.x) / 2,
                    sin * centreX + cos * centreY + (from.y + to.y) / 2);
    cairo_rotate(context, turn);
    cairo_scale(context, rx, ry);
    (sweep ? cairo_arc : cairo_arc_negative)(context, 0, 0, 1, start, start + span);
    cairo_restore(context);
}

class Tracer
{
public:
    Tracer(cairo_t* context, std::string_view data) : m_context(context), m_reader(data) {}

    void run()
    {
        // Stays in force until another letter comes, so "L 1 1 2 2" draws two lines.
        char command = 0;
        while (!m_reader.atEnd()) {
            const char next = m_reader.peek();
            if ((next >= 'A' && next <= 'Z') || (next >= 'a' && next <= 'z')) {
                command = next;
                m_reader.advance();
            } else if (command == 0 || command == 'Z' || command == 'z') {
                // Numbers before any command are a fault, and so are numbers after a close. A
                // close reads nothing, so repeating it would never get past them.
                return;
            }
            // A move's further pairs are lines.
            if (!step(command))
                return;
            if (command == 'M')
                command = 'L';
            if (command == 'm')
                command = 'l';
            m_reader.skipSeparator();
        }
    }

private:
    // False at the first number missing. Callers read a whole set before they draw, so an
    // incomplete set adds nothing.
    bool read(std::initializer_list<double*> values)
    {
        for (double* value : values) {
            m_reader.skipSeparator();
            const auto number = m_reader.number();
            if (!number)
                return false;
            *value = *number;
        }
        return true;
    }

    // Relative points are measured from m_at, so all the points of a segment must be worked out
    // before m_at moves to its end.
    Point point(double x, double y, bool relative) const
    {
        return relative ? Point{m_at.x + x, m_at.y + y} : Point{x, y};
    }

    void cubic(Point first, Point second, Point end)
    {
        cairo_curve_to(m_context, first.x, first.y, second.x, second.y, end.x, end.y);
        m_control = second;
        m_at = end;
    }

    void quadratic(Point control, Point end)
    {
        const auto twoThirds = [](double from, double via) { return from + (via - from) * 2 / 3; };
        // The same curve as a cubic, whose control points lie two thirds of the way from each end
        // to the one control point: from 0 towards 3 gives 2.
        cairo_curve_to(m_context, twoThirds(m_at.x, control.x), twoThirds(m_at.y, control.y),
                       twoThirds(end.x, control.x), twoThirds(end.y, control.y), end.x, end.y);
        // Keeps the control point as written, not those of the cubic, because a following T
        // mirrors this one.
        m_control = control;
        m_at = end;
    }

    /// The control point that a smooth curve mirrors, or the current point after another kind of segment.
    Point mirrored(bool afterSameKind) const
    {
        // At (10, 0) with the last control point at (8, 3), the mirrored one is (12, -3), which
        // carries the curve on without a corner.
        return afterSameKind ? Point{2 * m_at.x - m_control.x, 2 * m_at.y - m_control.y} : m_at;
    }

    bool step(char command)
    {
        const bool relative = command >= 'a';
        const char kind = static_cast<char>(relative ? command - 'a' + 'A' : command);
        // Data has to begin with a move; without one there is no point to draw from.
        if (kind != 'M' && !m_started)
            return false;
        double x = 0, y = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Kept before it is overwritten, as S and T mirror only after a curve of their own kind.
        const char previous = m_previous;
        m_previous = kind;
        switch (kind) {
        case 'M':
            if (!read({&x, &y}))
                return false;
            // A first move is absolute even when written as "m".
            m_at = m_start = point(x, y, relative && m_started);
            m_started = true;
            cairo_move_to(m_context, m_at.x, m_at.y);
            return true;
        case 'L':
            if (!read({&x, &y}))
                return false;
            m_at = point(x, y, relative);
            cairo_line_to(m_context, m_at.x, m_at.y);
            return true;
        case 'H':
            if (!read({&x}))
                return false;
            m_at.x = relative ? m_at.x + x : x;
            cairo_line_to(m_context, m_at.x, m_at.y);
            return true;
        case 'V':
            if (!read({&y}))
                return false;
            m_at.y = relative ? m_at.y + y : y;
            cairo_line_to(m_context, m_at.x, m_at.y);
            return true;
        case 'C':
            if (!read({&x1, &y1, &x2, &y2, &x, &y}))
                return false;
            cubic(point(x1, y1, relative), point(x2, y2, relative), point(x, y, relative));
            return true;
        case 'S':
            if (!read({&x2, &y2, &x, &y}))
                return false;
            cubic(mirrored(previous == 'C' || previous == 'S'), point(x2, y2, relative),
                  point(x, y, relative));
            return true;
        case 'Q':
            if (!read({&x1, &y1, &x, &y}))
                return false;
            quadratic(point(x1, y1, relative), point(x, y, relative));
            return true;
        case 'T':
            if (!read({&x, &y}))
                return false;
            quadratic(mirrored(previous == 'Q' || previous == 'T'), point(x, y, relative));
            return true;
        case 'A':
            return arcStep(relative);
        case 'Z':
            cairo_close_path(m_context);
            // Relative commands after a close are measured from the start of the subpath just
            // closed.
            m_at = m_start;
            return true;
        default:
            return false;
        }
    }

    bool arcStep(bool relative)
    {
        double rx = 0, ry = 0, turn = 0, x = 0, y = 0;
        if (!read({&rx, &ry, &turn}))
            return false;
        m_reader.skipSeparator();
        // Flags are read as single characters because they may run into what follows: "0110 10" is
        // the flags 0 and 1, then the point 10, 10.
        const auto large = m_reader.flag();
        m_reader.skipSeparator();
        const auto sweep = m_reader.flag();
        if (!large || !sweep || !read({&x, &y}))
            return false;
        const Point end = point(x, y, relative);
        arc(m_context, m_at, {rx, ry}, turn, *large, *sweep, end);
        m_at = end;
        return true;
    }

    cairo_t* m_context;
    NumberReader m_reader;
    Point m_at;
    Point m_start;
    // Absolute, and meaningful only while m_previous names a curve.
    Point m_control;
    char m_previous = 0;
    bool m_started = false;
};

} // namespace

void tracePath(cairo_t* context, std::string_view data)
{
    Tracer(context, data).run();
}

} // namespace glisk::svg
