/*
 * Runs the tracing of tricks during a jump. construct() shows the chain of the game's current
 * figure, and being added to the stage starts the clock. doAction() then tests the pointer against
 * the one dot at the game's current index, and either advances to the next dot or completes the
 * trick, which shows a chain afresh and restarts the trace. Both indexes live in Gmgr and must fit
 * the chain shown here.
 */
#include "game/lvld/Figures.hpp"

#include "framework/utils/StateMgr.hpp"
#include "game/Gmgr.hpp"
#include "game/lvld/Figures_hitFig.hpp"
#include "game/lvld/Perso.hpp"
#include "game/lvld/Rampes.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/display/Stage.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {
namespace {

constexpr std::string_view DOT_PREFIX = "mc";
constexpr std::string_view NO_CHAIN = "reset";
constexpr double MILLIS_PER_POINT = 5;

} // namespace

// A trick's id is its position here, so reordering would break BACKFLIP (5) and SWIM (9).
const std::array<Trick, Figures::NB_TRICKS> Figures::tricks{{
    {"_360", "360°", 500, "2100012"},
    {"vrille", "Vrille", 1000, "2100000012"},
    {"tailgrab", "Tailgrab", 1500, "210000000012"},
    {"nosegrab", "Nosegrab", 2000, "210000000012"},
    {"_720", "720°", 2500, "21000010000012"},
    {"backflip", "Backflip", 3000, "21000000000000000012"},
    {"_1080", "1080°", 3500, "210000100000010000012"},
    {"frontflip", "Frontflip", 4000, "21000000000000000012"},
    {"skipboard", "Skipboard", 4500, "210000000000012"},
    {"swim", "Swim", 5000, "21000000000000000000000012"},
}};

void Figures::construct()
{
    Sprite::construct();
    m_chains = make<StateMgr>(*mcContent, NO_CHAIN);
    const auto gmgr = Gmgr::getInstance();
    // Without a game m_gmgr stays unset and no listener is added, so doAction() does nothing.
    if (!gmgr)
        return;
    m_gmgr = gmgr;
    showChain(tricks.at(gmgr->getFigureInd()));
    gmgr->mcPerso->setState(Perso::LOOK_JUMP);
    addEventListener(Event::ADDED_TO_STAGE, {this, &Figures::beginTrace});
}

void Figures::showChain(const Trick& trick)
{
    // By way of the empty look, so that the same trick twice in a row gets all its dots back.
    m_chains->setState(NO_CHAIN);
    m_chains->setState(trick.look);
    // Dots are looked up as mc0, mc1 and so on, so their names must run without gaps up to this
    // count less one.
    m_nbHit = static_cast<int>(std::ranges::count_if(m_chains->state()->children(), [](const auto& child) {
        return child->name().starts_with(DOT_PREFIX);
    }));
}

void Figures::beginTrace()
{
    const auto gmgr = m_gmgr.lock();
    if (!gmgr)
        return;
    m_beginTime = runtime().now();
    colorNextDot(*gmgr);
    m_tracing = true;
}

Ref<Figures_hitFig> Figures::dot(int index) const
{
    return m_chains->state()->get<Figures_hitFig>(std::string(DOT_PREFIX) + std::to_string(index));
}

void Figures::colorNextDot(const Gmgr& gmgr) const
{
    const int index = gmgr.getCurIndex();
    dot(index)->showAsNext(tricks.at(gmgr.getFigureInd()).landingAt(index));
}

void Figures::doAction()
{
    const auto gmgr = m_gmgr.lock();
    if (!m_tracing || !gmgr)
        return;
    const auto next = dot(gmgr->getCurIndex());
    if (!next->mcHit->hitTestPoint(runtime().stage().pointer()))
        return;

    next->showAsPassed();
    next->addEventListener(Event::ENTER_FRAME, {gmgr.get(), &Gmgr::removeMCAtEnd});
    // With 7 dots, indexes 0 to 5 advance and 6 completes.
    if (gmgr->getCurIndex() >= m_nbHit - 1)
        completeTrick(*gmgr);
    else
        advanceTrick(*gmgr);
}

void Figures::advanceTrick(Gmgr& gmgr) const
{
    gmgr.nextCurIndex();
    Perso& rider = *gmgr.mcPerso;
    // The first dot passed swaps the jump look for the trick's; later dots step its frames.
    if (rider.lookName() == Perso::LOOK_JUMP)
        rider.setState(tricks.at(gmgr.getFigureInd()).look);
    else
        rider.goToNextFrame();
    colorNextDot(gmgr);
}

void Figures::completeTrick(Gmgr& gmgr)
{
    gmgr.resetCurIndex();
    m_tracing = false;
    ++Rampes::nbFig();
    // calTime() must be read before beginTrace() resets the clock. The figure index is read again
    // below, in case this call changes it.
    gmgr.onFigureComplete(calTime());

    showChain(tricks.at(gmgr.getFigureInd()));
    gmgr.mcPerso->setState(Perso::LOOK_JUMP);
    beginTrace();
}

int Figures::calTime() const
{
    // Rounded up: 12 ms gives 3.
    return toInt(std::ceil(static_cast<double>(runtime().now() - m_beginTime) / MILLIS_PER_POINT));
}

} // namespace glisk
