#pragma once

#include "runtime/display/DisplayObject.hpp"

namespace glisk {

/// What a player can click or type into.
using Controls = std::vector<Ref<DisplayObject>>;

/// Those that show, inside the screen, with nothing in the way.
Controls usableControls();
/// Whether it closes or leaves what it is on.
bool leadsOut(const Ref<DisplayObject>& control);
/// Null unless the main menu shows and takes clicks.
Ref<DisplayObject> usablePlayButton();
/// Its owner's class and its own name.
std::string labelOf(const DisplayObject& control);

} // namespace glisk
