// The rules of a run: ramps, tricks, landings and quotas.

#include "game/Gmgr.hpp"
#include "game/HelmetMode.hpp"
#include "game/RunAnalytics.hpp"
#include "game/RunHud.hpp"
#include "game/RunStreaks.hpp"
#include "game/lvld/Figures.hpp"
#include "game/lvld/Perso.hpp"
#include "game/lvld/Rampe.hpp"
#include "game/lvld/Rampes.hpp"
#include "game/lvld/Scroll.hpp"
#include "game/score/GliskScore.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/score/AScoreProxy.hpp"

#include <algorithm>

namespace glisk {
namespace {

// Ramps and levels count from 0, so the last index is one below the count.
constexpr int LAST_RAMP = Rampes::RAMPS_PER_LEVEL - 1;
constexpr int LAST_LEVEL = Rampes::NB_LEVELS - 1;
constexpr int LEAST_TRICK_POINTS = 100;

constexpr Point OVERLAY_POSITION{300, 225};
constexpr Point LEVEL_CLIP_POSITION{320, 230};
constexpr Point VERDICT_POSITION{330, 200};

} // namespace

// Every read decodes the text again. There is no way to add in place: callers read, add and set,
// as in m_score.set(score() + total).
int Gmgr::Encoded::get() const
{
    return AScoreProxy::decode(m_text);
}

void Gmgr::Encoded::set(int value)
{
    m_text = AScoreProxy::encode(value);
}

// The first call has no ramp to leave, so it stays at ramp 0 of level 0. Later calls advance by
// one. From LAST_RAMP the remainder gives 0, which is the sign to raise the level; the analytics
// get that level counted from 1.
int Gmgr::newRamp()
{
    if (m_currRamp) {
        m_rampID = (m_rampID + 1) % Rampes::RAMPS_PER_LEVEL;
        if (m_rampID == 0) {
            m_level.set(level() + 1);
            RunAnalytics::levelBegan(level() + 1, score());
        }
        m_currRamp->destroy();
    }
    m_comboScore.set(0);
    m_curIndex = 0;
    m_streaks->onNewRamp();

    // at() throws for a level past the table. onExtPlay() prevents that by ending the run on the
    // last ramp of LAST_LEVEL instead of passing the level.
    const int type = Rampes::ramps.at(level()).at(m_rampID).type;
    m_currRamp = Rampes::getClass(type).create<Rampe>();
    refreshHud();
    mcPlan1->addChild(m_currRamp);
    return type;
}

void Gmgr::newFigures()
{
    m_currFig = runtime().classes().create<Figures>("com.vorn.rizudazez.lvld._Figures");
    m_currFig->setPosition(OVERLAY_POSITION);
    m_currFig->setScale(OVERLAY_SCALE);
    // The overlay belongs to the screen itself, whereas ramps are added to mcPlan1.
    addChild(m_currFig);
}

int Gmgr::getFigureInd() const
{
    return Rampes::ramps.at(level()).at(m_rampID).tricks.at(m_trickIndex);
}

void Gmgr::onFigureComplete(int time)
{
    const int id = getFigureInd();
    const Trick& trick = Figures::tricks.at(id);
    // Slow tracing costs points down to a floor. A trick worth 500 traced in 120 units gives 380;
    // in 450 units it would give 50 and is raised to 100.
    const int points = std::max(trick.points - time, LEAST_TRICK_POINTS);
    m_comboScore.set(comboScore() + points);
    m_hud->popUpTrick(trick.name, points);
    RunAnalytics::trickCompleted(trick.name);
    m_streaks->onTrick(id);
    // Moves to the ramp's next trick and, after the last, back to the first. The id above had to
    // be read before this.
    m_trickIndex = (m_trickIndex + 1) % Rampes::TRICKS_PER_RAMP;
}

// Needs an overlay, so newFigures() must have run for this jump. The landing depends on how many
// dots of the unfinished trick have been passed.
Landing Gmgr::onHitFloor()
{
    Landing code = Figures::tricks.at(getFigureInd()).landingAt(m_curIndex);
    const int combo = comboScore();
    const auto overlay = std::exchange(m_currFig, nullptr);
    if (m_helmet && m_helmet->isActive()) {
        if (combo == 0)
            onFigureComplete(overlay->calTime());
        code = m_helmet->protect(code);
    }
    overlay->removeFromParent();
    overlay->destroy();

    // The landing's numeric value is the multiplier: a combo of 300 with a landing of value 2 adds
    // 600.
    const int total = combo * static_cast<int>(code);
    if (total != 0)
        m_hud->popUpTotal(total);
    // Streaks and analytics see the code after the helmet has changed it, so a crash it absorbed
    // is not reported as a fall. This must also precede the report to the score proxy, which reads
    // the streak counts.
    m_streaks->onLanding(code);
    if (code == Landing::Crash)
        RunAnalytics::riderFell();

    m_score.set(score() + total);
    m_hud->showScore(score());
    AScoreProxy::getInstance()->inter(
        make<GliskScore>(score(), level(), m_rampID, m_streaks->nbCurrentTricks(), m_streaks->nbTricksIAR()));
    m_trickIndex = 0;
    return code;
}

void Gmgr::onExtPlay(Landing code)
{
    // Taken and cleared in one step, so a crashed jump's tricks are dropped rather than carried
    // into the next jump.
    const int tricks = std::exchange(Rampes::nbFig(), 0);
    if (code != Landing::Crash)
        m_levelFig += tricks;
    // With a quota of 10 and 7 tricks done, a jump of 2 leaves 1. A further jump of 3 makes 12,
    // and the negative rest is shown as 0.
    m_remTricks = std::max(Rampes::extPlay.at(level()) - m_levelFig, 0);
    m_hud->showTricksLeft(m_remTricks);

    // Meeting the quota early does not shorten a level; it is judged on the last ramp. There, a
    // met quota passes the level or, on the last level, wins the run. An unmet one loses it.
    if (m_rampID < LAST_RAMP)
        mcPerso->setOnAfterExtPlay(code);
    else if (m_remTricks == 0 && level() < LAST_LEVEL)
        passLevel(code);
    else
        endRun(m_remTricks == 0);
}

// The level itself changes with its first ramp.
void Gmgr::passLevel(Landing code)
{
    // level() still gives the level just finished. From level 0, next is 1 and the announcement
    // shows 2.
    const int next = level() + 1;
    m_levelFig = 0;
    m_remTricks = Rampes::extPlay.at(next);
    m_hud->showTricksLeft(m_remTricks);

    showClipOnce("Interface_ExtendedPlay", LEVEL_CLIP_POSITION);
    const auto announcement = showClipOnce("Interface_LevelInfo", LEVEL_CLIP_POSITION);
    announcement->get<TextField>("mcLevel.txtLevel")->setText(RunHud::levelText(next + 1));
    mcPerso->setOnAfterExtPlay(code);
    RunAnalytics::levelPassed(score());
}

void Gmgr::endRun(bool won)
{
    if (won)
        m_wonClip = showClip("Interface_GameOver", VERDICT_POSITION);
    else
        showClipOnce("Interface_Looser", VERDICT_POSITION);
    mcPerso->setOnLoose();
    RunAnalytics::runEnded(won ? RunAnalytics::Outcome::Won : RunAnalytics::Outcome::Lost, score());
    // From here pauses are ignored, so the rider's final stop cannot be frozen halfway.
    stopListeningToPauses();
}

Ref<MovieClip> Gmgr::showClip(std::string_view className, Point position)
{
    auto clip = runtime().classes().create<MovieClip>(className);
    clip->setPosition(position);
    addChild(clip);
    return clip;
}

// For clips that play once: the listener removes them at their last frame, so the caller need not
// keep the result.
Ref<MovieClip> Gmgr::showClipOnce(std::string_view className, Point position)
{
    auto clip = showClip(className, position);
    clip->addEventListener(Event::ENTER_FRAME, {this, &Gmgr::removeMCAtEnd});
    return clip;
}

} // namespace glisk
