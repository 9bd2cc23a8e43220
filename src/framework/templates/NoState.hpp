#pragma once

namespace glisk {

/// Marks a class whose instances a state container leaves in place instead of taking them for states.
class NoState
{
public:
    virtual ~NoState() = default;
};

} // namespace glisk
