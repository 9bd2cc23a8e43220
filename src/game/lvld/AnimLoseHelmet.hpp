#pragma once

#include "runtime/display/MovieClip.hpp"

namespace glisk {

/// The helmet flying off after a crash. It is hidden except while it plays.
class AnimLoseHelmet : public MovieClip
{
public:
    void show();

protected:
    void construct() override;

private:
    void hide();
};

} // namespace glisk
