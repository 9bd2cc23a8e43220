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

} // namespace

double getProperty(const DisplayObject& object, Property property)
{
    return (object.*ACCESS[static_cast<int>(property)].get)();
}

void setProperty(DisplayObject& object, Property property, double value)
{
    (object.*ACCESS[static_cast<int>(property)].set)(value);
}

} // namespace glisk
