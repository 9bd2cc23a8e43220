#pragma once

#include "game/lvld/Decors.hpp"
#include "runtime/display/Child.hpp"

namespace glisk {

/// A layer of scenery. The rider keeps his place on the screen, so the layers sink to show him rise. One that
/// holds the mountains also scrolls sideways.
class Scroll : public Sprite
{
public:
    void doAction();

    void initTrees(const Gmgr& gmgr);
    void doActionTrees();

    /// Sinks along a parabola, by `a` squared over `vel` at the top of the rider's jump.
    void initJump(double vel, double a, Perso& rider);
    void setModeScrollH() { m_mode = Mode::ScrollH; }
    void setModeVoid() { m_mode = Mode::Void; }
    /// Slows to a halt, in step with the rider's stop.
    void setModeScrollStop() { m_mode = Mode::ScrollStop; }

    /// Sideways, in pixels a frame.
    double scrollSpeed = 4;

    /// The ski track.
    OptionalChild<MovieClip> mcTrace{this, "mcPente.mcTrace"};

protected:
    void onPlaced() override;

private:
    enum class Mode
    {
        Void,
        ScrollH,
        Jump,
        ScrollStop
    };

    void scrollH();
    void jump(const Perso& rider);
    void scrollStop(const Perso& rider);

    OptionalChild<DisplayObject> mcMontagne{this, "mcMontagne"};
    OptionalChild<Decors> mcTree1{this, "mcTree1"};
    OptionalChild<Decors> mcTree2{this, "mcTree2"};

    Mode m_mode = Mode::Void;
    Weak<Perso> m_target;
    double m_initY = 0;
    double m_amp = 0;
    double m_vel = 1;
};

} // namespace glisk
