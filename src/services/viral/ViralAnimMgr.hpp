#pragma once

#include "runtime/events/EventDispatcher.hpp"

namespace glisk {

class Stage;
class ViralAnimStart;

/// Plays the clips of the branding intro one after another, on top of the stage.
class ViralAnimMgr : public EventDispatcher
{
public:
    static ViralAnimMgr& getInstance();

    /// In a phone's browser, a click on a clip asks for full screen.
    void init(std::vector<Ref<ViralAnimStart>> clips, Stage& stage, bool mobileWeb);
    bool hasAnim() const { return !m_clips.empty(); }
    /// Ends in ViralEvent::ALL_ANIM_FINISH, with the last clip still on the stage.
    void startAllAnim();

    /// The clip shown last; null before any.
    const Ref<ViralAnimStart>& getCurAnim() const { return m_current; }
    void removeCurAnim();

private:
    void nextAnim();

    std::vector<Ref<ViralAnimStart>> m_clips;
    Ref<ViralAnimStart> m_current;
    Stage* m_stage = nullptr;
    std::size_t m_next = 0;
    bool m_mobileWeb = false;
};

} // namespace glisk
