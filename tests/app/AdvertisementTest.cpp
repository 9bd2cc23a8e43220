#include "app/AppTest.hpp"
#include "framework/system/Config.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/outside/AdNetworks.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "services/veska/mobile/VeskaAdMgr.hpp"
#include "services/veska/mobile/VeskaAdMobile.hpp"
#include "services/veska/mobile/VeskaAdMobileMgrIAd.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

// Durations are counted in frames, as step() takes them: 25 make a second, so TIME_OUT comes to
// 750.
constexpr int SECOND = 25;
constexpr int TIME_OUT = 30 * SECOND;

class AdvertisementTest : public AppTest
{
protected:
    void startAtMenu(const std::function<void()>& beforeLaunch = {})
    {
        startToMenu(beforeLaunch);
        step(2);
        // Drops the calls made during the start, so that story() begins with what the test itself
        // causes.
        takeCalls();
    }

    void displayAd()
    {
        VeskaAdMgr::getInstance().displayAd([this] { ++callbacks; });
    }

    void displayIAd()
    {
        VeskaAdMgr::host({make<VeskaAdMobileMgrIAd>(), [this] { ++callbacks; }, 800, 500});
    }

    /// The pop-up goes, the menu takes the pointer again, and the callback has run once.
    void expectEnd(int mostFrames = SECOND)
    {
        waitUntilGone(VeskaAdMobile::SYMBOL, mostFrames);
        EXPECT_TRUE(isReachable(*shown("btnPlay")));
        // Reading the count also sets it back to zero. A callback that ran twice fails here just
        // as one that never ran.
        EXPECT_EQ(std::exchange(callbacks, 0), 1);
    }

    /// The calls to the networks, and the advertisement events as "action label".
    static Lines story()
    {
        Lines lines;
        for (const auto& [service, call, args] : runtime().outside().takeCalls()) {
            // Events and network calls stay in one sequence, so a test can tell that an event came
            // before a call. Queries that start with "is", such as isInterstitialAvailable, are
            // left out, as are events of other categories.
            if (call == "sendEvent" && args.items()[0] == "Ad")
                lines.push_back(args.items()[1].toString() + " " + args.items()[2].toString());
            else if ((service == "chartboost" || service == "admob" || service == "iad") &&
                     !call.starts_with("is"))
                lines.push_back(service + "." + call);
        }
        return lines;
    }

    int callbacks = 0;
};

TEST_F(AdvertisementTest, TheNetworksTakeTurns)
{
    const Lines chartboost{"display ChartBoost", "chartboost.showInterstitial", "success ChartBoost",
                           "chartboost.cacheInterstitial", "close ChartBoost"};
    Lines adMob{"display AdMob", "admob.showInterstitial", "success AdMob", "close AdMob", "admob.destroyAd"};
    Lines firstAdMob = adMob;
    // AdMob is initialised in its first turn only, right after the display event, hence the
    // insertion at index 1. The second AdMob turn below expects the list without it.
    firstAdMob.insert(firstAdMob.begin() + 1, "admob.init");

    startAtMenu();
    for (const Lines& expected : {chartboost, firstAdMob, chartboost, adMob}) {
        displayAd();
        waitFor("adClose");
        // The advertisement is on screen, but the game is not given back until it closes.
        EXPECT_EQ(callbacks, 0);
        EXPECT_FALSE(shown("exit_btn") || shown("VeskaAdMobileInterSInstance/loading"));
        click("adClose");
        expectEnd();
        EXPECT_EQ(story(), expected);
    }
    // A time-out left running by one of the closed pop-ups would add its lines within these 750
    // frames.
    step(TIME_OUT);
    EXPECT_EQ(story(), Lines{});
}

TEST_F(AdvertisementTest, NothingShowsWhenSwitchedOffOrAfterACancelledConnect)
{
    startAtMenu();
    VeskaAdMgr::getInstance().displayAdOnCancelFB([this] { ++callbacks; });
    Config::set("adEnabled", false);
    displayAd();
    // Both refused requests still run their callback, and at once, with no frame in between.
    // Whoever asked for the advertisement would otherwise wait for ever.
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(VeskaAdMgr::getInstance().count(), 0);
    EXPECT_EQ(story(), Lines{});
}

TEST_F(AdvertisementTest, ANetworkThatFailsOrStaysSilentGivesTheGameBack)
{
    struct Case
    {
        const char* service;
        Conduct conduct;
        const char* lastLine;
        // The limit for expectEnd: 25 frames where an outcome ends the pop-up, 775 where only the
        // time-out of 750 does.
        int mostFrames;
    };
    // Outcomes out of place are ignored: a close ends Chartboost, and only the time-out an empty AdMob
    // screen.
    const Case cases[] = {{"chartboost", Conduct::Fail, "close ChartBoost", SECOND},
                          {"admob", Conduct::Fail, "error AdMob", SECOND},
                          {"chartboost", Conduct::Garbage, "close ChartBoost", SECOND},
                          {"admob", Conduct::Garbage, "timeout AdMob", TIME_OUT + SECOND},
                          {"chartboost", Conduct::Silent, "timeout ChartBoost", TIME_OUT + SECOND},
                          {"admob", Conduct::Silent, "timeout AdMob", TIME_OUT + SECOND}};
    startAtMenu();
    for (const Case& each : cases) {
        // The cases alternate between the networks because the turns do: the network told here has
        // to be the one that displayAd picks next.
        tell(each.service, "showInterstitial", each.conduct);
        displayAd();
        expectEnd(each.mostFrames);
        EXPECT_EQ(story().back(), each.lastLine);
    }
    // The seventh request falls to Chartboost again, which is unavailable by now, so AdMob is
    // asked within the same request, before any frame has run.
    displayAd();
    EXPECT_THAT(story(), ElementsAre("unavailable ChartBoost", "display AdMob"));
}

TEST_F(AdvertisementTest, WithoutAnyNetworkTheTimeOutRunsAnewAfterAReturnFromTheBackground)
{
    startAtMenu([] {
        // Null takes the network away altogether, so no outcome can arrive and the time-out alone
        // ends the pop-up.
        runtime().outside().provide<Chartboost>(nullptr);
        runtime().outside().provide<AdMob>(nullptr);
    });
    displayAd();
    step(20 * SECOND);
    runtime().setActive(false);
    step(TIME_OUT);
    runtime().setActive(true);
    // 500 frames ran before the pause. If they still counted, the pop-up would go 250 frames after
    // the return; instead it still shows 748 frames after it and goes within the next second.
    step(TIME_OUT - 2);
    EXPECT_TRUE(shown("VeskaAdMobileInterSInstance/loading"));
    expectEnd();
}

TEST_F(AdvertisementTest, AClickOnTheStageEndsAnAdMobAdvertisementOnlyOnceItHasCome)
{
    // Chartboost has to fail from the launch on, so that the first request goes to AdMob, which
    // would otherwise come second.
    startAtMenu([] { tell("chartboost", "", Conduct::Fail); });
    tell("admob", "showInterstitial", Conduct::Silent);
    displayAd();
    step(SECOND);
    runtime().input().click({20, 20});
    EXPECT_EQ(callbacks, 0);
    // Reading the calls here also empties the record, so the story at the end holds only what
    // follows the arrival of the advertisement.
    EXPECT_THAT(takeCalls(), Contains("admob.showInterstitial [[]]"));

    runtime().outside().find<AdMob>()->outcomes().dispatchEvent(Event(AdMob::RECEIVED));
    runtime().input().click({20, 20});
    expectEnd();
    EXPECT_THAT(story(), ElementsAre("success AdMob", "close AdMob", "admob.destroyAd"));
}

TEST_F(AdvertisementTest, IAdShowsAnInterstitialOrABannerWithTheExitButton)
{
    options.device = DeviceKind::Ios;
    startAtMenu();
    displayIAd();
    click("adClose");
    expectEnd();
    EXPECT_THAT(story(), ElementsAre("display IAD", "iad.showInterstitial", "iad.removeBanner", "iad.release",
                                     "close IAD"));

    // With no interstitial to be had, the pop-up turns to a banner. As the banner stays silent,
    // the time-out ends it, and cancelBannerAction follows the release.
    tell("iad", "isInterstitialAvailable", Conduct::Refuse);
    tell("iad", "showBanner", Conduct::Silent);
    displayIAd();
    expectEnd(TIME_OUT + SECOND);
    EXPECT_THAT(story(), ElementsAre("display IAD", "iad.showBanner", "timeout IAD", "iad.removeBanner",
                                     "iad.release", "iad.cancelBannerAction"));

    displayIAd();
    step(SECOND);
    // The conducts set above still hold, so this is a banner again. Once it is reported as loaded,
    // the exit button ends it as a close and not as a time-out.
    runtime().outside().find<IAd>()->outcomes().dispatchEvent(Event(IAd::BANNER_LOADED));
    click("exit_btn");
    expectEnd();
    EXPECT_EQ(story().back(), "close IAD");
}

TEST_F(AdvertisementTest, AClickOnTheAdvertisementEndsIt)
{
    startAtMenu();
    const std::pair<AdNetwork*, EventType> clicks[] = {
        {runtime().outside().find<Chartboost>(), Chartboost::CLICKED},
        {runtime().outside().find<AdMob>(), AdMob::LEAVE_APPLICATION}};
    for (const auto& [network, outcome] : clicks) {
        displayAd();
        waitFor("adClose");
        network->outcomes().dispatchEvent(Event(outcome));
        EXPECT_THAT(story(), Contains(testing::StartsWith("close ")).Times(1));
        if (shown("adClose"))
            click("adClose");
        expectEnd();
    }
}

} // namespace
} // namespace glisk
