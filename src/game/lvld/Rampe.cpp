/*
 * Slides one ramp up the slope by the rider's speed at each doAction(), until it passes the left
 * limit and goes back, hidden, to the start.
 */
#include "game/lvld/Rampe.hpp"

#include "game/Gmgr.hpp"
#include "game/lvld/Motion.hpp"
#include "game/lvld/Perso.hpp"
#include "game/lvld/Rampes.hpp"

namespace glisk {
namespace {

constexpr Point START{Rampes::rampX, Rampes::rampY};
constexpr double SPENT_X = -150;

} // namespace

void Rampe::construct()
{
    Sprite::construct();
    if (const auto gmgr = Gmgr::getInstance()) {
        m_rider = gmgr->mcPerso.get();
        setPosition(START);
    }
}

void Rampe::doAction()
{
    const auto rider = m_rider.lock();
    if (!rider || m_spent)
        return;
    const Point next = slidUphill({x(), y()}, rider->getSpeed());
    // A ramp at x = -150 or less is spent, and the guard above then keeps it from moving again.
    m_spent = next.x <= SPENT_X;
    setPosition(m_spent ? START : next);
    setVisible(!m_spent);
}

void Rampe::destroy()
{
    m_rider.reset();
    removeFromParent();
}

} // namespace glisk
