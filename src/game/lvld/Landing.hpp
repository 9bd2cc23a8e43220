#pragma once

namespace glisk {

/// How a jump ends. Its number multiplies the jump's combo.
enum class Landing
{
    Crash = 0,
    Bad = 1,
    Good = 2
};

} // namespace glisk
