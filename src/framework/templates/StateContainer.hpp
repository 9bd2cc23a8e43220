#pragma once

namespace glisk {

/// Marks a container, other than the framework's own, that is meant to have a StateMgr over it.
class StateContainer
{
public:
    virtual ~StateContainer() = default;
};

} // namespace glisk
