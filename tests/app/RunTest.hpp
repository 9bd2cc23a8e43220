/*
 * Provides the fixture for tests that play a run on a phone. beginRun goes from the menu into a
 * run and installs a ScoreSpy, player() drives that run, and hud() and isHeard() read back what
 * the player would see and hear.
 */
#pragma once

#include "app/AppTest.hpp"
#include "drive/RunPlayer.hpp"
#include "framework/tools/SoundManager.hpp"
#include "framework/tools/VornSound.hpp"
#include "game/Gmgr.hpp"
#include "game/lvld/Figures.hpp"
#include "game/lvld/Figures_hitFig.hpp"
#include "game/lvld/Perso.hpp"
#include "game/lvld/Rampe.hpp"
#include "game/lvld/Scroll.hpp"
#include "game/score/GliskScore.hpp"
#include "services/score/AScoreProxy.hpp"
#include "services/veska/VeskaLoader.hpp"

#include <gmock/gmock.h>

namespace glisk {

/// Takes the game's place as the score proxy, and notes each record as "hook score level ramp tricks
/// in-a-row".
class ScoreSpy : public AScoreProxy
{
public:
    void inter(const Ref<AScore>& score) override { note("inter", *score); }
    void end(const Ref<AScore>& score) override { note("end", *score); }

    std::vector<std::string> records;

private:
    void note(std::string_view hook, const AScore& score)
    {
        // The cast to a reference throws std::bad_cast if the score is not a GliskScore, so a
        // wrong type fails the test.
        const auto& record = dynamic_cast<const GliskScore&>(score);
        records.push_back(fmt::format("{} {} {} {} {} {}", hook, record.score(), record.level(),
                                      record.ramp(), record.validTricks(), record.validTricksIAR()));
    }
};

/// Plays a run on a phone.
class RunTest : public AppTest
{
protected:
    using Style = RunPlayer::Style;

    RunTest() { options.parameters.set("portalTrackerId", "test"); }

    // Can be called again within a test: it restarts the app and replaces both the run and the
    // spy, so the records start empty.
    void beginRun()
    {
        start();
        click("btnPlay");
        run = as<Gmgr>(waitFor("_Gmgr"));
        scores = make<ScoreSpy>();
    }

    // Each call makes a new player on the same app, so style and trick count can change in the
    // middle of a jump.
    RunPlayer player(Style style = Style::Perfect, int tricksPerJump = RunPlayer::AS_MANY_AS_FIT)
    {
        return RunPlayer(*app, style, tricksPerJump);
    }

    /// Level, score, tricks to do and ramps left.
    std::string hud()
    {
        return fmt::format("{} | {} | {} | {}", textOf("txtLevelInfo"), textOf("hud_score/txtScore"),
                           textOf("txtRemTricks"), textOf("txtRampInfo"));
    }

    static bool isHeard(std::string_view sound)
    {
        return SoundManager::getInstance()->getSound(sound)->isPlaying();
    }

    // Null until beginRun. It keeps the run alive, so a test that expects the run to go must empty
    // it first.
    Ref<Gmgr> run;
    Ref<ScoreSpy> scores;
};

} // namespace glisk
