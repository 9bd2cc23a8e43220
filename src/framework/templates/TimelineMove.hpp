#pragma once

#include <string>

namespace glisk {

class Sprite;

/// What a component does to its timeline once its work is done: "Stop" on a frame, or "Play" on from it. The
/// frame is a label or a number. Any other action, an empty frame or a container that is no clip moves
/// nothing.
void moveTimeline(Sprite* timeline, const std::string& action, const std::string& frame);

} // namespace glisk
