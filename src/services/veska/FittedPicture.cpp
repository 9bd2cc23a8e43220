/*
 * Fits pictures by the smaller of the width and height ratios, so that the whole picture shows
 * undistorted, and can centre the result in place of a holder's children.
 */
#include "services/veska/FittedPicture.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Sprite.hpp"

#include <algorithm>

namespace glisk {

Ref<Bitmap> fittedPicture(const Ref<BitmapData>& pixels, double width, double height, Fit fit)
{
    auto picture = make<Bitmap>(pixels, PixelSnapping::Never, true);
    // A 200 by 100 picture in a room of 100 by 100 gets min(0.5, 1), so 0.5.
    const double scale = std::min(width / picture->width(), height / picture->height());
    picture->setScale(fit == Fit::ShrinkOnly ? std::min(scale, 1.0) : scale);
    return picture;
}

bool showFittedPicture(Sprite& holder, const DisplayObject& guide, const Ref<DisplayObject>& loaded, Fit fit)
{
    const auto source = as<Bitmap>(loaded);
    if (!source || !source->bitmapData())
        return false;

    // Measured in the holder's coordinates, and before the children go, since the guide may be one
    // of them.
    const Rect room = guide.getBounds(holder);
    const auto picture = fittedPicture(source->bitmapData(), room.width, room.height, fit);
    picture->setPosition(
        {room.x + (room.width - picture->width()) / 2, room.y + (room.height - picture->height()) / 2});
    holder.removeChildren();
    holder.addChild(picture);
    return true;
}

} // namespace glisk
