#pragma once

namespace glisk {

class DisplayObject;

/// What keyframes and tweens can animate.
enum class Property
{
    X,
    Y,
    ScaleX,
    ScaleY,
    Rotation,
    Alpha
};

double getProperty(const DisplayObject& object, Property property);
void setProperty(DisplayObject& object, Property property, double value);

} // namespace glisk
