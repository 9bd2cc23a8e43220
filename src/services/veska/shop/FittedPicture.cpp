/*
 * Puts a loaded bitmap into a holder, shrunk to fit and centred in the area of a guide.
 */
#include "services/veska/shop/FittedPicture.hpp"

#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Sprite.hpp"

#include <algorithm>

namespace glisk {

bool showFittedPicture(Sprite& holder, const DisplayObject& guide, const Ref<DisplayObject>& loaded)
{
    const auto source = as<Bitmap>(loaded);
    if (!source || !source->bitmapData())
        return false;

    // Measured before the children are removed, as the guide may be one of them.
    const Rect room = guide.getBounds(holder);
    const auto picture = make<Bitmap>(source->bitmapData(), PixelSnapping::Auto, true);
    // A 200 by 200 picture in a room of 100 by 50 gets min(1, 0.5, 0.25) = 0.25. It becomes 50 by
    // 50 and is moved 25 to the right.
    picture->setScale(std::min({1.0, room.width / picture->width(), room.height / picture->height()}));
    picture->setPosition(
        {room.x + (room.width - picture->width()) / 2, room.y + (room.height - picture->height()) / 2});
    holder.removeChildren();
    holder.addChild(picture);
    return true;
}

} // namespace glisk
