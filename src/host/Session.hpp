#pragma once

#include "host/Options.hpp"
#include "runtime/Runtime.hpp"

namespace glisk {

/// One run of the game, as the window and the test driver both have it: the runtime, the game's classes
/// and the stand-ins for the outside services.
class Session
{
public:
    Session(const Options& options, const Clock& clock);

    /// Starts the application. Until then a host may still provide services of its own.
    void launch();

private:
    Runtime m_runtime;
};

} // namespace glisk
