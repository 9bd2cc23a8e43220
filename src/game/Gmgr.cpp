// The run screen's life: its start, its frame, pauses and its end. The rules are in GmgrRules.cpp.

#include "game/Gmgr.hpp"

#include "framework/gui/UIButton.hpp"
#include "framework/utils/UtilsMovieClip.hpp"
#include "game/HelmetMode.hpp"
#include "game/RunAnalytics.hpp"
#include "game/RunHud.hpp"
#include "game/RunMusic.hpp"
#include "game/RunStreaks.hpp"
#include "game/lvld/Figures.hpp"
#include "game/lvld/Perso.hpp"
#include "game/lvld/Rampe.hpp"
#include "game/lvld/Rampes.hpp"
#include "game/lvld/Scroll.hpp"
#include "game/main/MainGlisk.hpp"
#include "game/score/GliskScore.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/time/Timer.hpp"
#include "services/score/AScoreProxy.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/events/VeskaLoaderEvent.hpp"

namespace glisk {
namespace {

/// How long the end of a run stays in view before the services take over.
constexpr double END_DELAY_MILLIS = 1500;

// The reference is weak so that this record does not keep a finished screen alive. Once the screen
// is gone, lock() gives null.
struct CurrentRun
{
    Weak<Gmgr> screen;
};

} // namespace

Gmgr::Gmgr()
    : mcArriere(this, "mcArriere"), mcPlan1(this, "mcPlan1"), mcPerso(this, "mcPerso"),
      btnBack(this, "hud_back.btnBack"), m_hud(std::make_unique<RunHud>(this)),
      m_streaks(std::make_unique<RunStreaks>()), m_music(make<RunMusic>())
{}

// Defined here because the header only declares RunHud and RunStreaks, and a unique_ptr needs the
// complete type to delete what it owns.
Gmgr::~Gmgr() = default;

Ref<Gmgr> Gmgr::getInstance()
{
    return runtime().state<CurrentRun>().screen.lock();
}

void Gmgr::added(const Event* event)
{
    UIContener::added(event);
    VeskaLoader& services = VeskaLoader::getInstance();
    if (services.isMobileApp())
        m_hud->pinTo(MainGlisk::FULL_W(), MainGlisk::FULL_H());
    // Registered before the run is launched, so that getInstance() already finds this screen while
    // its parts are being set up.
    runtime().state<CurrentRun>().screen = ref(this);
    m_hud->initPopUps();
    AScoreProxy::getInstance()->start(make<GliskScore>());
    services.addEventListener(VeskaLoaderEvent::GAME_PAUSE, {this, &Gmgr::onPause});
    services.addEventListener(VeskaLoaderEvent::GAME_CONTINUE, {this, &Gmgr::onContinue});

    // The button starts disabled in either mode. In helmet mode, launch() enables it again through
    // setLockBonusHelmet(), so m_helmet has to be set before that call.
    HelmetMode::buttonOf(*this)->askDisable();
    if (HelmetMode::isOn())
        m_helmet = make<HelmetMode>(*this);
    else
        get(HelmetMode::PANEL)->setVisible(false);
    launch();
}

void Gmgr::launch()
{
    UtilsMovieClip::recursivePlay(*this);
    m_music->start();
    btnBack->addEventListener(MouseEvent::CLICK, {this, &Gmgr::onBack});
    btnBack->askEnable();
    setLockBonusHelmet(false);

    // The first level's quota, needed by refreshHud() below.
    m_remTricks = Rampes::extPlay.front();
    // This count is kept outside the screen, so anything an earlier run left in it would be
    // credited to the first jump.
    Rampes::nbFig() = 0;
    mcPerso->init(*this);
    mcPerso->setState(Perso::LOOK_RIDE);
    mcPlan1->initTrees(*this);
    refreshHud();

    // Until here the step is the empty doActionEnd, so a frame would move nothing.
    m_step = &Gmgr::doActionGame;
    addEventListener(Event::ENTER_FRAME, {this, &Gmgr::doAction});
    VeskaLoader::getInstance().askOpenSlotMachine();
    RunAnalytics::runBegan();
}

// The overlay is created during the rider's step, so its first dot can be passed on the contact frame.
void Gmgr::doActionGame()
{
    mcPerso->doAction();
    // Read after the rider has moved, so the display shows this frame's speed.
    m_hud->showSpeed(mcPerso->getSpeed());
    // Tested after the rider's step. There is no ramp before the first call of newRamp().
    if (m_currRamp)
        m_currRamp->doAction();
    mcArriere->doAction();
    mcPlan1->doAction();
    mcPlan1->doActionTrees();
    if (m_currFig)
        m_currFig->doAction();
}

void Gmgr::doActionDecor()
{
    // Both clips must have finished: the one that ends first stays until the other is done. If
    // either is absent, nothing happens.
    if (!decor1 || !decor2 || !decor1->isOnLastFrame() || !decor2->isOnLastFrame())
        return;
    UtilsMovieClip::free(*decor1);
    UtilsMovieClip::free(*decor2);
}

void Gmgr::removeMCAtEnd(const Event& event)
{
    // The cast is to a reference, so it throws if the listener was put on anything but a
    // MovieClip.
    auto& clip = dynamic_cast<MovieClip&>(*event.currentTarget());
    if (!clip.isOnLastFrame())
        return;
    clip.removeEventListener(Event::ENTER_FRAME, {this, &Gmgr::removeMCAtEnd});
    clip.stop();
    clip.removeFromParent();
}

void Gmgr::refreshHud()
{
    m_hud->showLevel(level() + 1);
    m_hud->showScore(score());
    m_hud->showTricksLeft(m_remTricks);
    // The current ramp is not counted: the last ramp of a level shows 0.
    m_hud->showRampsLeft(Rampes::RAMPS_PER_LEVEL - 1 - m_rampID);
    m_hud->showSpeed(mcPerso->getSpeed());
    if (m_helmet)
        m_helmet->refreshCount();
}

void Gmgr::setLockBonusHelmet(bool lock)
{
    if (m_helmet)
        m_helmet->setControlsEnabled(!lock);
}

void Gmgr::removeBtnListeners()
{
    btnBack->removeEventListener(MouseEvent::CLICK, {this, &Gmgr::onBack});
    btnBack->askDisable();
    setLockBonusHelmet(true);
}

void Gmgr::onPause()
{
    // A second pause must stop here. Otherwise it would store the empty step as the one to resume,
    // and the run would stay frozen after continuing.
    if (std::exchange(m_paused, true))
        return;
    // The frame listener stays in place and calls the empty step, so resuming only has to put the
    // saved step back.
    m_stepBeforePause = std::exchange(m_step, &Gmgr::doActionEnd);
    for (Sprite* mover : movers())
        UtilsMovieClip::recursiveStop(*mover);
    m_music->stop();
    setLockBonusHelmet(true);
}

void Gmgr::onContinue(const VeskaLoaderEvent& event)
{
    if (!m_paused)
        return;
    // Such an event only requests the focus. The run stays paused until another continue event
    // arrives without the flag.
    if (event.datas()["askFocus"].toBool()) {
        VeskaLoader::getInstance().askFocus();
        return;
    }
    m_step = m_stepBeforePause;
    for (Sprite* mover : movers())
        UtilsMovieClip::recursivePlay(*mover);
    // If the run was already at its empty step when paused, the clips just set playing must be
    // stopped again.
    if (m_step == &Gmgr::doActionEnd)
        UtilsMovieClip::recursiveStop(*this);
    m_paused = false;
    m_music->start();
    setLockBonusHelmet(false);
}

std::vector<Sprite*> Gmgr::movers() const
{
    // Only these three clip trees are stopped, so other children of the screen, such as
    // announcements, play on during a pause. The pointers are borrowed for immediate use.
    return {&*mcPerso, &*mcArriere, &*mcPlan1};
}

void Gmgr::stopListeningToPauses()
{
    // Reached from onBack(), endRun() and destroy(), so it can run more than once for the same
    // screen.
    VeskaLoader& services = VeskaLoader::getInstance();
    services.removeEventListener(VeskaLoaderEvent::GAME_PAUSE, {this, &Gmgr::onPause});
    services.removeEventListener(VeskaLoaderEvent::GAME_CONTINUE, {this, &Gmgr::onContinue});
}

// Quitting does not go through handOverScore(): the analytics receive the score reached so far.
// The frame listener goes first, so no further step runs while the menu takes over.
void Gmgr::onBack()
{
    removeEventListener(Event::ENTER_FRAME, {this, &Gmgr::doAction});
    RunAnalytics::runEnded(RunAnalytics::Outcome::Quit, score());
    stopListeningToPauses();
    AMain::getInstance()->backToMainMenu();
}

void Gmgr::onLooseEnd()
{
    mcPlan1->mcTrace->stop();
    mcPlan1->mcTrace->setVisible(false);
    // Set only after a win. That clip has no listener to remove it at its last frame, unlike the
    // one for a lost run, so it is taken away here.
    if (const auto wonClip = std::exchange(m_wonClip, nullptr))
        wonClip->removeFromParent();
}

// Unlike a pause, this stops the whole screen and not just the movers. With m_paused set,
// onPause() returns at once. In the Facebook edition the score goes out immediately; elsewhere it
// follows after 1500 ms.
void Gmgr::affVeskaWin()
{
    m_step = &Gmgr::doActionEnd;
    m_paused = true;
    m_over = true;
    removeBtnListeners();
    UtilsMovieClip::recursiveStop(*this);
    if (VeskaLoader::getInstance().isFBApp()) {
        handOverScore();
        return;
    }
    // The timer holds the screen, so that the score is saved even if another screen replaces it meanwhile.
    Timer::after(END_DELAY_MILLIS, {nullptr, [self = ref(this)] { self->handOverScore(); }});
}

void Gmgr::handOverScore()
{
    m_music->stop();
    AScoreProxy::getInstance()->end(make<GliskScore>(score(), level(), m_rampID));
}

void Gmgr::destroy(const Event* event)
{
    // True only while this screen is the registered one. The registration is cleared first, so a
    // second call skips the clean-up and goes straight to the base class.
    if (getInstance().get() == this) {
        runtime().state<CurrentRun>().screen.reset();
        m_music->stop();
        removeEventListener(Event::ENTER_FRAME, {this, &Gmgr::doAction});
        removeBtnListeners();
        stopListeningToPauses();
        if (m_helmet)
            m_helmet->destroy();
    }
    UIContener::destroy(event);
}

} // namespace glisk
