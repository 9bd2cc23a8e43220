#pragma once

#include "game/lvld/Trick.hpp"
#include "runtime/display/Child.hpp"

#include <array>

namespace glisk {

class Figures_hitFig;
class Gmgr;
class StateMgr;

/// The trick overlay of one jump: shows the current trick as a chain of dots, and follows the pointer along
/// it. Outside a run it shows nothing.
class Figures : public Sprite
{
public:
    static constexpr int NB_TRICKS = 10;
    static constexpr int BACKFLIP = 5;
    static constexpr int SWIM = 9;

    /// By the ids that the level table uses.
    static const std::array<Trick, NB_TRICKS> tricks;

    /// Passes the next dot when the pointer is on it: at most one a frame.
    void doAction();
    /// How long the current trace has taken, in units of 5 ms. Paused time counts.
    int calTime() const;
    void destroy() { m_tracing = false; }

    /// Shows a fresh chain, with all its dots waiting.
    void showChain(const Trick& trick);
    /// The number of dots that the chain was drawn with.
    int nbHit() const { return m_nbHit; }
    /// A dot of the chain that is shown. Throws Error when there is none.
    Ref<Figures_hitFig> dot(int index) const;

protected:
    void construct() override;

private:
    void beginTrace();
    void colorNextDot(const Gmgr& gmgr) const;
    void advanceTrick(Gmgr& gmgr) const;
    void completeTrick(Gmgr& gmgr);

    Child<Sprite> mcContent{this, "mcContent"};

    Weak<Gmgr> m_gmgr;
    Ref<StateMgr> m_chains;
    std::int64_t m_beginTime = 0;
    int m_nbHit = 0;
    bool m_tracing = false;
};

} // namespace glisk
