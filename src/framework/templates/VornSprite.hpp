#pragma once

#include "framework/templates/WithFrameHandler.hpp"
#include "runtime/display/Sprite.hpp"

namespace glisk {

/// A container with one per-frame handler: see setOnEF().
class VornSprite : public WithFrameHandler<Sprite>
{};

} // namespace glisk
