#pragma once

#include "runtime/core/Object.hpp"

namespace glisk {

class VeskaAdMobileMgr;

/// One showing of an advertisement.
struct VeskaAdMobileData
{
    Ref<VeskaAdMobileMgr> mgr;
    std::function<void()> callback;
    /// The game's design size.
    int gameW = 0;
    int gameH = 0;
};

} // namespace glisk
