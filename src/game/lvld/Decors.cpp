/*
 * Moves the tree uphill by the rider's speed each frame until x reaches END_X, then counts down a
 * random pause before putting it back at START.
 */
#include "game/lvld/Decors.hpp"

#include "game/Gmgr.hpp"
#include "game/lvld/MathLib.hpp"
#include "game/lvld/Motion.hpp"
#include "game/lvld/Perso.hpp"

namespace glisk {
namespace {

constexpr Point START{631, 340};
constexpr double END_X = -400;
constexpr double BLUR_SPEED = 50;
constexpr int LONGEST_PAUSE_MILLIS = 1000;

} // namespace

void Decors::init(const Gmgr& gmgr)
{
    m_rider = gmgr.mcPerso.get();
    m_countdown.reset();
}

void Decors::doAction()
{
    if (m_countdown)
        wait();
    else if (const auto rider = m_rider.lock())
        slide(rider->getSpeed());
}

void Decors::slide(double speed)
{
    gotoAndStop(speed >= BLUR_SPEED ? "blur" : "net");
    setPosition(slidUphill({x(), y()}, speed));
    // At 25 frames a second, 0 to 999 ms gives 0 to 24 frames; a 0 still takes one call of wait().
    if (x() <= END_X)
        m_countdown = framesIn(MathLib::rand(0, LONGEST_PAUSE_MILLIS));
}

void Decors::wait()
{
    if (--*m_countdown >= 0)
        return;
    m_countdown.reset();
    setPosition(START);
}

} // namespace glisk
