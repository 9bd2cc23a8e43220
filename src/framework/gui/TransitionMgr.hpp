#pragma once

#include "framework/shell/FramingModule.hpp"

#include <map>

namespace glisk {

class UITransitionState;

/// Steps every running transition once a frame, and keeps it alive while it runs.
class TransitionMgr : public FramingModule
{
public:
    static TransitionMgr& getInstance();

    /// One that is already registered gets a new id in place of its old one.
    void registerTransition(UITransitionState& transition);
    void unregisterTransition(UITransitionState& transition);

    /// A transition started during the pass waits for the next.
    void doAction() override;

private:
    std::map<int, Ref<UITransitionState>> m_running;
    int m_nextId = 0;
};

} // namespace glisk
