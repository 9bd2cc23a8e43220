#pragma once

#include <string>

namespace glisk {

struct VeskaMessageFBMobileData
{
    /// Why the player should connect.
    std::string message;
    /// Connect without asking, because the bridge holds a session.
    bool singleSignOn = false;
};

} // namespace glisk
