#pragma once

#include "framework/templates/NoState.hpp"
#include "runtime/display/Sprite.hpp"

namespace glisk {

/// A guide for the artist, hidden in the game.
class Invisible : public Sprite, public NoState
{
protected:
    void construct() override
    {
        Sprite::construct();
        setVisible(false);
    }
};

} // namespace glisk
