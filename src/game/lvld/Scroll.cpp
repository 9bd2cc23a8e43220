/*
 * Moves a scenery layer one step per doAction(), as its mode tells: sideways, along the rider's
 * jump, or braking with his stop. The last two need the rider that initJump() links weakly;
 * without him the layer stands still. Trees are stepped apart, by doActionTrees().
 */
#include "game/lvld/Scroll.hpp"

#include "game/Gmgr.hpp"
#include "game/lvld/Perso.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {
namespace {

constexpr double TILE_WIDTH = 800;
constexpr double SUN_REST_Y = -2300;
constexpr double JUMP_SCROLL_SPEED = 2;

/// The frames of the rider's stop on which he brakes.
constexpr int FIRST_BRAKING_FRAME = 14;
constexpr int LAST_BRAKING_FRAME = 23;
constexpr double BRAKING = 0.1;

} // namespace

void Scroll::onPlaced()
{
    Sprite::onPlaced();
    m_initY = y();
    m_mode = mcMontagne ? Mode::ScrollH : Mode::Void;
}

void Scroll::doAction()
{
    const auto rider = m_target.lock();
    if (m_mode == Mode::ScrollH)
        scrollH();
    else if (m_mode == Mode::Jump && rider)
        jump(*rider);
    else if (m_mode == Mode::ScrollStop && rider)
        scrollStop(*rider);
}

void Scroll::initTrees(const Gmgr& gmgr)
{
    mcTree1->init(gmgr);
    mcTree2->init(gmgr);
}

void Scroll::doActionTrees()
{
    mcTree1->doAction();
    mcTree2->doAction();
}

void Scroll::initJump(double vel, double a, Perso& rider)
{
    m_target = ref(&rider);
    scrollSpeed = JUMP_SCROLL_SPEED;
    m_vel = vel;
    m_amp = a * a;
    m_mode = Mode::Jump;
}

void Scroll::scrollH()
{
    // The remainder keeps its sign: from x = -798 at speed 4, -802 wraps to -2.
    setX(std::fmod(x() - scrollSpeed, TILE_WIDTH));
}

void Scroll::jump(const Perso& rider)
{
    const double delta = rider.getDelta();
    // Zero when delta is a or -a, greatest at 0: with a = 10 and vel = 5, a delta of 6 gives 64 /
    // 5 = 12.8, and the top 20.
    const double lift = (m_amp - delta * delta) / m_vel;
    setY(m_initY + lift);
    if (mcMontagne)
        scrollH();
    if (const auto gmgr = Gmgr::getInstance())
        gmgr->mcSoleil->setY(SUN_REST_Y + lift);
}

void Scroll::scrollStop(const Perso& rider)
{
    const int frame = rider.animation()->currentFrame();
    // Ten steps of 0.1, on frames 14 to 23, take a speed of 2 to about 1; frame 24 then sets 0.
    if (frame > LAST_BRAKING_FRAME)
        scrollSpeed = 0;
    else if (frame >= FIRST_BRAKING_FRAME)
        scrollSpeed = std::max(scrollSpeed - BRAKING, 0.0);
    scrollH();
}

} // namespace glisk
