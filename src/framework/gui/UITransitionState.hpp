#pragma once

#include "framework/gui/UIState.hpp"
#include "framework/gui/events/UITransitionStateEvent.hpp"
#include "framework/templates/PersistantState.hpp"
#include "runtime/display/MovieClip.hpp"

namespace glisk {

class Tween;

/// A clip that plays once as the opening or closing look of a module, stepped by TransitionMgr. It lasts
/// as long as its frames or its tween, whichever is longer.
class UITransitionState : public MovieClip, public UIState, public PersistantState
{
public:
    void setContener(UIContener* contener) override;

    /// Runs from the frame it stands on; one that is running starts its clock again. Subscribe to
    /// UITransitionStateEvent::END first: a single frame without a tween ends inside the call.
    virtual void start(Ref<Tween> tween = nullptr);
    /// Holds it where it is, neither advancing nor ending.
    void setModeSkip() { m_skipping = true; }
    /// One step.
    virtual void doAction();

    /// Abandons it: it stops and sends nothing more.
    void destroy() override;
    /// A transition that is taken off its container is abandoned.
    void destroyState() override { destroy(); }

    bool isRunning() const { return m_id.has_value(); }
    /// In milliseconds, known once it has started.
    int duration() const { return m_duration; }

protected:
    void construct() override;

    Ref<UIContener> contener() const { return m_contener.lock(); }
    void setInitMode() { m_skipping = false; }
    virtual void playFrames();
    virtual void end();

private:
    friend class TransitionMgr;

    int measure();
    /// False when a listener abandoned or restarted it.
    bool announce(EventType type);

    Weak<UIContener> m_contener;
    Ref<Tween> m_tween;
    /// Given by the manager for one run.
    std::optional<int> m_id;
    std::int64_t m_startTime = 0;
    int m_duration = 0;
    bool m_skipping = true;
};

} // namespace glisk
