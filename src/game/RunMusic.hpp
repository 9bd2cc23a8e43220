#pragma once

#include "runtime/core/Object.hpp"

namespace glisk {

/// The music of a run: an opening, then a loop. Missing sounds leave the run silent.
class RunMusic : public Object
{
public:
    /// Always from the opening.
    void start();
    void stop();

private:
    void onIntroEnd();
};

} // namespace glisk
