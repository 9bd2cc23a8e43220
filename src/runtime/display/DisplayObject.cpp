/*
 * Holds the placement of a display-tree node and counts changes up the tree. Scale and rotation
 * are stored beside the matrix and must agree with it: their setters rebuild the matrix, and
 * setMatrix() derives them back. A change of content goes through invalidate(), which raises the
 * object's own revision and those above it, whereas placementChanged() starts at the parent,
 * because moving an object leaves its inside as it was. Bounds and global coordinates are worked
 * out on demand by walking up the parents.
 */
#include "runtime/display/DisplayObject.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/library/ClassScope.hpp"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace glisk {
namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

struct InstanceNames
{
    std::uint64_t count = 0;
};

std::string lastWord(const std::string& qualified)
{
    // Without a separator, npos + 1 wraps to 0 and the whole string is returned; "a.b::C" gives
    // "C".
    return qualified.substr(qualified.find_last_of(".:") + 1);
}

std::string typeName(const std::type_info& type)
{
    // The demangled text is allocated with malloc, hence std::free. A null result falls back to
    // the raw type name.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return lastWord(name ? name.get() : type.name());
}

} // namespace

const std::string& DisplayObject::name() const
{
    // The name is made on first request and then kept, so an object nobody asks about uses up no
    // number.
    if (m_name.empty())
        m_name = "instance" + std::to_string(++runtime().state<InstanceNames>().count);
    return m_name;
}

const Class* DisplayObject::getClass() const
{
    return m_class ? m_class.get() : runtime().classes().find(typeid(*this));
}

std::string DisplayObject::className() const
{
    const Class* own = getClass();
    return own ? own->name() : typeName(typeid(*this));
}

bool DisplayObject::hasOwnClass() const
{
    return (m_class && m_class->isSymbol()) ||
           (typeid(*this) != typeid(MovieClip) && typeid(*this) != typeid(Sprite));
}

std::string DisplayObject::toString() const
{
    return "[object " + lastWord(className()) + "]";
}

void DisplayObject::removeFromParent()
{
    if (m_parent)
        m_parent->removeChild(*this);
}

void DisplayObject::setPosition(Point position)
{
    // One test covers both coordinates: a NaN or infinity in either makes the sum non-finite.
    if (position == Point{x(), y()} || !std::isfinite(position.x + position.y))
        return;
    m_matrix.tx = position.x;
    m_matrix.ty = position.y;
    placementChanged();
}

void DisplayObject::setScaleX(double scale)
{
    if (std::isfinite(scale) && std::exchange(m_scale.x, scale) != scale)
        rebuildMatrix();
}

void DisplayObject::setScaleY(double scale)
{
    if (std::isfinite(scale) && std::exchange(m_scale.y, scale) != scale)
        rebuildMatrix();
}

void DisplayObject::setScale(double scale)
{
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double degrees)
{
    if (std::isfinite(degrees) && std::exchange(m_rotation, degrees) != degrees)
        rebuildMatrix();
}

void DisplayObject::rebuildMatrix()
{
    // Reduces the angle to -180..180 for accuracy, so 270 is computed as -90, while rotation()
    // still returns 270.
    const double angle = std::remainder(m_rotation, 360) * RADIANS_PER_DEGREE;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    m_matrix = {cos * m_scale.x, sin * m_scale.x, -sin * m_scale.y, cos * m_scale.y, x(), y()};
    placementChanged();
}

void DisplayObject::setMatrix(const Matrix& matrix)
{
    m_matrix = matrix;
    // A mirror image reads as a negative horizontal scale.
    const double sign = matrix.a * matrix.d < matrix.b * matrix.c ? -1 : 1;
    // For {2, 0, 0, -3} the determinant is negative, so sign is -1, the scale becomes {-2, 3} and
    // the rotation -180, from which rebuildMatrix() gets the same matrix again. Skew has no place
    // in these fields and is lost at the next rebuild.
    m_scale = {sign * std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)};
    m_rotation = std::atan2(sign * matrix.b, sign * matrix.a) / RADIANS_PER_DEGREE;
    placementChanged();
}

void DisplayObject::setWidth(double width)
{
    // Local bounds leave out the object's own scale, so 100 over a local width of 50 gives 2
    // whatever the scale was. A local width of zero gives infinity or NaN, which the base
    // setScaleX() ignores.
    setScaleX(width / localBounds().width);
}

void DisplayObject::setHeight(double height)
{
    setScaleY(height / localBounds().height);
}

void DisplayObject::setVisible(bool visible)
{
    // Goes to the parent directly, since placementChanged() would stay silent for an object that
    // has just been hidden.
    if (std::exchange(m_visible, visible) != visible && m_parent)
        m_parent->invalidate();
}

void DisplayObject::setAlpha(double alpha)
{
    if (std::isfinite(alpha) && std::exchange(m_color.alphaMultiplier, alpha) != alpha)
        placementChanged();
}

void DisplayObject::setColorTransform(const ColorTransform& color)
{
    if (std::exchange(m_color, color) != color)
        placementChanged();
}

void DisplayObject::setFilters(std::vector<Filter> filters)
{
    if (m_filters == filters)
        return;
    m_filters = std::move(filters);
    invalidate();
}

void DisplayObject::setClipRect(const std::optional<ClipRect>& clip)
{
    m_clip = clip;
    invalidate();
}

Matrix DisplayObject::globalMatrix() const
{
    Matrix matrix;
    for (const DisplayObject* node = this; node && node != m_stage; node = node->m_parent)
        matrix = matrix.then(node->m_matrix);
    return matrix;
}

Point DisplayObject::globalToLocal(Point global) const
{
    // A matrix without an inverse, such as one with scale 0, leaves the point unchanged.
    return globalMatrix().inverted().value_or(Matrix{}).apply(global);
}

Rect DisplayObject::getBounds(const DisplayObject& space) const
{
    // Walking up to an ancestor is exact, and works whatever that ancestor's own scale.
    Matrix matrix;
    for (const DisplayObject* node = this; node; node = node->m_parent) {
        if (node == &space)
            return boundsThrough(matrix);
        matrix = matrix.then(node->m_matrix);
    }
    const auto toSpace = space.globalMatrix().inverted();
    return toSpace ? boundsThrough(globalMatrix().then(*toSpace)) : Rect{};
}

Rect DisplayObject::boundsThrough(const Matrix& matrix) const
{
    // The clip is in the object's own coordinates, so the content is measured and cut there before
    // the matrix is applied.
    return m_clip ? matrix.apply(contentBounds({}).intersection(m_clip->rect)) : contentBounds(matrix);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const
{
    return globalBounds().intersects(other.globalBounds());
}

void DisplayObject::invalidate()
{
    // A hidden node is still counted, but the walk ends there because its ancestors show nothing
    // of it. setVisible() notifies the parent when it appears again.
    for (DisplayObject* node = this; node; node = node->m_visible ? node->m_parent : nullptr)
        ++node->m_revision;
}

void DisplayObject::placementChanged()
{
    if (m_visible && m_parent)
        m_parent->invalidate();
}

EventDispatcher* DisplayObject::eventParent() const
{
    return m_parent;
}

} // namespace glisk
