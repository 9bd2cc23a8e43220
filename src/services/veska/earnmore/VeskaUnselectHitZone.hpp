#pragma once

#include "runtime/display/Child.hpp"
#include "runtime/display/MovieClip.hpp"

namespace glisk {

/// Takes the clicks that fall on its child `mcHit`.
class VeskaUnselectHitZone : public MovieClip
{
public:
    Child<DisplayObject> mcHit{this, "mcHit"};

protected:
    void construct() override
    {
        MovieClip::construct();
        setHitArea(mcHit.get());
        mcHit->setMouseEnabled(false);
    }
};

} // namespace glisk
