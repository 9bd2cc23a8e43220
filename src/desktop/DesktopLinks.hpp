#pragma once

#include "runtime/io/Url.hpp"
#include "runtime/outside/Links.hpp"

#include <SDL.h>

namespace glisk {

/// Opens web addresses in the player's browser. A desktop has no social applications.
class DesktopLinks final : public Links
{
public:
    bool canOpen(const std::string& address) override { return url::isHttp(address); }
    bool open(const std::string& address) override
    {
        return canOpen(address) && SDL_OpenURL(address.c_str()) == 0;
    }
};

} // namespace glisk
