#pragma once

#include <string>

namespace glisk {

/// The statistics of the Quarnel portal, for a host that runs the game there.
class QuarnelPortal
{
public:
    virtual ~QuarnelPortal() = default;

    virtual void submitStat(const std::string& id, int value) = 0;
};

} // namespace glisk
