#include "framework/tools/SoundEvents.hpp"

#include <fmt/core.h>

namespace glisk {

std::string ASoundEvent::toString() const
{
    const std::string detail =
        type() == SoundManagerEvent::ERROR ? fmt::format(" description=\"{}\"", description) : "";
    // These events neither bubble nor can be cancelled, so they are only ever at their target.
    return fmt::format("[SoundManagerEvent type=\"{}\"{} bubbles=false cancelable=false eventPhase=2]",
                       type(), detail);
}

} // namespace glisk
