#pragma once

#include "runtime/core/Object.hpp"

namespace glisk {

class DisplayObject;
class Sprite;

/// Replaces the children of `holder` by a smoothed copy of a loaded picture, in the middle of the room that
/// `guide` takes there and reduced to fit it. False, with nothing changed, when `loaded` is not a picture.
bool showFittedPicture(Sprite& holder, const DisplayObject& guide, const Ref<DisplayObject>& loaded);

} // namespace glisk
