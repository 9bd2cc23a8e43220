#pragma once

#include "framework/templates/VornMovieClip.hpp"
#include "runtime/display/Child.hpp"
#include "services/veska/slotmachine/SlotMachineGains.hpp"

namespace glisk {

class SlotMachineModuleInterS;
class TweenTimeline;

/// One reel: two bitmaps that fall through a window, each going back on top when it has left it. Its own
/// timeline plays when it stops.
class SlotMachineModuleSlotUnlock : public VornMovieClip
{
public:
    /// Pixels a frame.
    static constexpr int SPEED_MIN = 10;
    static constexpr int SPEED_MAX = 50;
    /// The blur that each strip adds to the one before, in pixels.
    static constexpr int OFFSET = 5;

    /// Shows the start picture, also when it was set up before. `position` is the won gain's on the strips.
    void initialize(SlotMachineModuleInterS& view, int position, const Ref<BitmapData>& startPicture,
                    SlotMachineGains::Strips strips, Ref<BitmapData> wonPicture);
    /// Calls the view's askNextlaunch() once it is under way, and its askEnd() when it has stopped.
    void launch();
    void destroy();

    Child<Sprite> container_slot{this, "container_slot"};

private:
    enum class Action
    {
        Idle,
        Spinning,
        Stopping
    };

    void appendSpeedChange(double seconds, double from, double to,
                           void (SlotMachineModuleSlotUnlock::*then)());
    void onUnderWay();
    void onTopSpeed();
    void onSlowedDown();

    void doAction();
    void roll();
    void settle();

    Weak<SlotMachineModuleInterS> m_view;
    std::optional<Rect> m_window;
    Ref<Bitmap> m_upper;
    Ref<Bitmap> m_lower;
    SlotMachineGains::Strips m_strips;
    Ref<BitmapData> m_wonPicture;
    Ref<TweenTimeline> m_speedChanges;
    Action m_action = Action::Idle;
    int m_blurIndex = 0;
    int m_blurStep = 0;
    double m_speed = 0;
    /// The y at which a strip shows the won gain in the window.
    double m_target = 0;
};

} // namespace glisk
