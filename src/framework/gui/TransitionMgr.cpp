/*
 * Keeps the running transitions in a map ordered by id and steps them in that order. Registering
 * gives a transition a fresh id, and an empty id marks one that is not running.
 */
#include "framework/gui/TransitionMgr.hpp"

#include "framework/gui/UITransitionState.hpp"
#include "runtime/Runtime.hpp"

namespace glisk {

TransitionMgr& TransitionMgr::getInstance()
{
    return runtime().state<TransitionMgr>();
}

void TransitionMgr::registerTransition(UITransitionState& transition)
{
    unregisterTransition(transition);
    transition.m_id = m_nextId++;
    m_running.emplace(*transition.m_id, ref(&transition));
}

void TransitionMgr::unregisterTransition(UITransitionState& transition)
{
    if (const auto id = std::exchange(transition.m_id, std::nullopt)) {
        // Done before the erase, which may drop the last other reference.
        retainForFrame(ref(&transition));
        m_running.erase(*id);
    }
}

void TransitionMgr::doAction()
{
    // Ids only grow, so walking by id needs no copy however the steps change the map.
    const int firstNew = m_nextId;
    for (auto next = m_running.begin(); next != m_running.end() && next->first < firstNew;) {
        // Copies the entry, so the transition outlives its own removal during its step.
        const auto [id, transition] = *next;
        transition->doAction();
        // Looked up afresh, because the step may have erased this entry. If ids 3 and 4 run,
        // firstNew is 5, and a transition that 3 starts gets 5 and ends the loop.
        next = m_running.upper_bound(id);
    }
}

} // namespace glisk
