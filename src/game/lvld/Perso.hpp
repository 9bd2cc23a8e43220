#pragma once

#include "framework/gui/UIStateContener.hpp"
#include "game/lvld/Landing.hpp"

namespace glisk {

class Gmgr;

/// The rider. He holds the speed that moves the slope, and goes through the cycle of every ramp: gather
/// speed, call for the ramp, jump, land. Each look holds its animation twice, as "none" and "helmet".
class Perso : public UIStateContener
{
public:
    static constexpr std::string_view LOOK_RIDE = "mcStart";
    static constexpr std::string_view LOOK_JUMP = "mcJump";
    static constexpr std::string_view LOOK_STOP = "mcStop";

    enum class Action
    {
        Surf,
        BeforePrepare,
        Collision,
        Jump,
        HitFloor,
        Crash,
        Fail,
        Success,
        Loose,
        BeforeCheckHighScore
    };

    /// Starts him from a standstill.
    void init(Gmgr& gmgr);
    /// One frame of the current action.
    void doAction();
    Action curAction() const { return m_action; }

    /// Pixels a frame, along the slope.
    double getSpeed() const { return m_speed; }
    /// Frames from the top of the jump: negative on the way up.
    int getDelta() const;
    /// The amplitude of a jump from a ramp of that type, 1 to 3: the jump lasts a frame more than that, and
    /// its top is half-way.
    static double jumpAmplitude(int rampType);

    /// Plays a landing, and rides on.
    void setOnAfterExtPlay(Landing code);
    /// Stops at the end of the run, won or lost.
    void setOnLoose();

    bool setState(std::string_view state) override;
    const std::string& lookName() const { return view()->name(); }
    /// The look's bare-headed variant, whose frames are the clock of the landings and of the stop.
    Ref<MovieClip> animation() const;
    /// Advances a trick's look.
    void goToNextFrame();
    void addhelmet(bool add);

    void destroy(const Event* event = nullptr) override;

private:
    /// What he and the background lose each frame.
    struct Braking
    {
        double speed;
        double scrollSpeed;
    };

    static constexpr Braking SUCCESS_BRAKING{0.5, 0.01};
    static constexpr Braking FAIL_BRAKING{0.7, 0.01};
    static constexpr Braking CRASH_BRAKING{1, 0.02};
    static constexpr Braking STOP_BRAKING{1, 0.03};

    void onSurf(Gmgr& gmgr);
    void doActionBeforePrepare(Gmgr& gmgr);
    void collision(Gmgr& gmgr);
    void jump(Gmgr& gmgr);
    void onHitFloor(Gmgr& gmgr);
    void onCrash(Gmgr& gmgr);
    void recover(const Gmgr& gmgr, Braking braking);
    void brake(const Gmgr& gmgr, Braking braking);
    void onLoose(Gmgr& gmgr);
    void doActionBeforeCheckHighScore(Gmgr& gmgr);

    Ref<MovieClip> helmetAnimation() const;
    void showVariant();
    void checkHelmet();

    Weak<Gmgr> m_gmgr;
    Action m_action = Action::Surf;
    double m_speed = 0;
    int m_counter = 0;
    int m_comptFramesUntilAction = 0;
    /// The type of the ramp ahead.
    int m_ramp = 1;
    double m_amplitude = 0;
    double m_delta = 0;
    bool m_addHelmetActive = false;
};

} // namespace glisk
