#pragma once

#include "runtime/display/Child.hpp"
#include "runtime/display/MovieClip.hpp"
#include "services/veska/VeskaWinDatas.hpp"

namespace glisk {

class TweenTimeline;
class VeskaNotifMgr;

/// One win: it drops from the top of the game, stays for a second and goes up again.
class VeskaWinNotif : public MovieClip
{
public:
    /// How far above the top edge it starts and ends.
    static constexpr double OFFSET_Y = 50;

    /// It must be on the queue's layer already.
    virtual void initialize(VeskaNotifMgr& queue, const VeskaWinDatas& win);
    virtual void destroy();

    OptionalChild<Sprite> txtValue{this, "txtValue"};

protected:
    virtual void onInitialized() { launch(); }
    void launch();

private:
    void announce() const;

    Weak<VeskaNotifMgr> m_queue;
    Ref<TweenTimeline> m_motion;
    std::string m_type;
    double m_anchorY = 0;
};

} // namespace glisk
