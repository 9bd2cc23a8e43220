#include "runtime/display/Property.hpp"

#include "runtime/display/DisplayObject.hpp"

namespace glisk {
namespace {

struct Access
{
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

/// In the order of Property.
constexpr Access ACCESS[] = {
    {&DisplayObject::x, &DisplayObject::setX},
    {&DisplayObject::y, &DisplayObject::setY},
    {&DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&DisplayObject::rotation, &DisplayObject::setRotation},
    {&DisplayObject::alpha, &DisplayObject::setAlpha},
};

// g++ 12's bounds check misreads an index that stands inside a call through a member pointer.
const Access& accessTo(Property property)
{
    return ACCESS[static_cast<int>(property)];
}

} // namespace

double getProperty(const DisplayObject& object, Property property)
{
    return (object.*accessTo(property).get)();
}

void setProperty(DisplayObject& object, Property property, double value)
{
    (object.*accessTo(property).set)(value);
}

} // namespace glisk
