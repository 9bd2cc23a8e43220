#pragma once

#include "app/AppTest.hpp"
#include "game/main/MainGlisk.hpp"
#include "game/score/GliskScore.hpp"
#include "services/score/AScoreProxy.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/achievements/MetasMgr.hpp"

#include <algorithm>

namespace glisk {

/// Steps on the road from the end of a run back to the main menu.
class RoadTest : public AppTest
{
protected:
    static constexpr const char* PROMPT = "VeskaMessageFBMobileInstance";
    static constexpr const char* BOARD = "VeskaScoresPelmoDefaultInstance";
    static constexpr const char* MEDALS = "VeskaGUIAchievementsPanelInstance";
    /// Longer than any one time limit.
    static constexpr int TIME_OUT = 35 * 25;

    void startAs(const std::string& player)
    {
        options.player = player;
        startToMenu();
    }

    /// Hands in a final score as a run does, from a screen that pressOnToMenu() cannot leave by itself.
    static void endRunWith(int score)
    {
        MainGlisk::getInstance()->gotoCredits();
        ASSERT_FALSE(shown("btnPlay"));
        AScoreProxy::getInstance()->end(make<GliskScore>(score));
    }

    void waitForBoard()
    {
        waitFor("fb_mc");
        waitUntilGone("load_mc");
    }

    void close(const std::string& screen)
    {
        click(screen + "/exit_btn", TIME_OUT);
        waitUntilGone(screen);
    }

    /// Once a second, clicks a control that leads on. False when the menu does not come.
    bool pressOnToMenu()
    {
        for (int second = 0; second < 120; ++second) {
            step(25);
            for (const char* name : {"btnConnect", "exit_btn", "rateLater", "adClose", "btnPlay"}) {
                const auto control = shown(name);
                if (!control || !isReachable(*control))
                    continue;
                if (control->name() == "btnPlay")
                    return true;
                click(name);
                break;
            }
        }
        return false;
    }

    /// How many of the calls are of that "service.call".
    static long count(const std::vector<std::string>& calls, const std::string& name)
    {
        return std::ranges::count_if(calls,
                                     [&](const std::string& call) { return call.starts_with(name + " "); });
    }

    static int stat(std::string_view id)
    {
        return VeskaLoader::getInstance().metasMgr->getStat(id)->getValue().toInt();
    }
};

} // namespace glisk
