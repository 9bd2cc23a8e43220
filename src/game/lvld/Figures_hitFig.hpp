#pragma once

#include "game/lvld/Landing.hpp"
#include "runtime/display/Child.hpp"
#include "runtime/display/MovieClip.hpp"

namespace glisk {

/// One dot of a trick's chain. Its timeline is the animation of being passed.
class Figures_hitFig : public MovieClip
{
public:
    /// Takes the colour of the landing that a touchdown would now give.
    void showAsNext(Landing code);
    void showAsPassed();

    /// The pointer passes the dot within its bounds.
    Child<DisplayObject> mcHit{this, "mcHit"};
    Child<MovieClip> mcHitColor{this, "mcHitColor"};

protected:
    void construct() override;
};

} // namespace glisk
