#pragma once

#include "runtime/core/Object.hpp"

#include <string_view>

namespace glisk {

/// The base of the hooks through which a control makes its sounds.
class ASoundStateMgr : public Object
{
public:
    /// Chooses a set of sounds.
    virtual void setMode(std::string_view) {}
    virtual void destroy() {}
};

} // namespace glisk
