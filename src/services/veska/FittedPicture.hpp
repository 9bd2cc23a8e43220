#pragma once

#include "runtime/core/Object.hpp"

namespace glisk {

class Bitmap;
class BitmapData;
class DisplayObject;
class Sprite;

enum class Fit
{
    ShrinkOnly,
    ShrinkOrEnlarge
};

/// A smoothed view of the pixels, scaled evenly to fit that size.
Ref<Bitmap> fittedPicture(const Ref<BitmapData>& pixels, double width, double height,
                          Fit fit = Fit::ShrinkOnly);

/// Replaces the children of `holder` by a loaded picture, fitted to the middle of the room that `guide` takes
/// there. False, with nothing changed, when `loaded` is not a picture.
bool showFittedPicture(Sprite& holder, const DisplayObject& guide, const Ref<DisplayObject>& loaded,
                       Fit fit = Fit::ShrinkOnly);

} // namespace glisk
