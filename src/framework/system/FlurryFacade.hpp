#pragma once

#include "framework/system/FlurryMgr.hpp"

namespace glisk {

/// Where the game and the services send their direct Flurry events.
class FlurryFacade
{
public:
    FlurryFacade() = delete;

    static void log(std::string_view kind, std::string_view tag, const Value& parameters = {})
    {
        FlurryMgr::log(kind, tag, parameters);
    }

    static void startSession(const std::string& key) { FlurryMgr::startSession(key); }
};

} // namespace glisk
