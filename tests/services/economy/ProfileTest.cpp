/*
 * Checks a player's profile from the login answer onward: balances, server time, levels, energy
 * that comes back with time, and the stock of items. setUp() writes the item and rule files, logs
 * in with an answer made up from its arguments, loads the rules and then sets up the stock. The
 * tests then move the virtual clock or run frames, and compare the calls that reach the recording
 * page. The current profile is held by the shared loader, so each login replaces the one before.
 */
#include "runtime/core/Error.hpp"
#include "runtime/events/ErrorEvent.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/outside/HostPage.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "services/economy/EconomyTest.hpp"
#include "services/score/AScore.hpp"
#include "services/veska/VeskaItemsMgr.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::ElementsAre;

struct RecordingPage : HostPage
{
    Value call(const std::string& function, const Value::List& args) override
    {
        calls.push_back(function + json::encode(args));
        return {};
    }

    std::vector<std::string> calls;
};

// The rules in setUp() give a cost to games_played alone, so free_stat must not ask for energy,
// whatever its count.
const Value ONE_GAME = Value::map({{"games_played", 1}, {"free_stat", 9}});

class ProfileTest : public EconomyTest
{
protected:
    static Ref<VeskaProfile>& profile() { return VeskaLoader::getInstance().profile; }

    static Value logIn(const std::string& xml, double tick = 1000)
    {
        // The new profile is in place before it reads the answer, so it stays there even when
        // initialize() throws.
        profile() = make<VeskaProfile>();
        return profile()->initialize(
            Value::map({{"tick", tick}, {"profile", Value::map({{"profile", xml}})}}),
            [](int score) { return make<AScore>(score); });
    }

    /// Logs in at the server's second 1000, and sets the economy up.
    void setUp(const std::string& inventory, int fillDuration = 300, int fillValue = 1, int xp = 0)
    {
        runtime().outside().provide<HostPage>(page);
        publish("itemsDatas", ITEMS);
        VeskaItemsMgr::getInstance().initialize();
        // A game is listed at two depths, with 1 and with 10. The tests below count on a cost of
        // 10.
        publish("winAndUseDatas", fmt::format(R"(<w><vars><xp><levels>100,300,600</levels></xp><energy>
            <max><l max="5">9</l><l max="max">50</l></max><fill><duration>{}</duration><value>{}</value></fill>
            </energy></vars><use><energy><stats><games_played>1</games_played></stats>
            <deep><stats><games_played>10</games_played></stats></deep></energy></use></w>)",
                                              fillDuration, fillValue));
        logIn(fmt::format("<r><profile><datas><xp>{}</xp></datas><inventory>{}</inventory></profile></r>", xp,
                          inventory));
        // These frames also let the item file arrive, whose load was started above.
        expectOnce(*profile(), VeskaLoaderEvent::WINANDUSE_READY,
                   [] { profile()->loadWinAndUseDescription(); });
        profile()->initStock();
        // The eight frames of expectOnce() moved the clock by 320 ms. Setting the time again lets
        // each test count from exactly 1000.
        profile()->setServerTime(1000);
    }

    static std::string energy(double value)
    {
        return fmt::format("<energy><value>{}</value><tick>1000</tick></energy>", value);
    }

    static int count(const char* item) { return profile()->getStockItem(item).nb; }

    std::shared_ptr<RecordingPage> page = std::make_shared<RecordingPage>();
};

TEST_F(ProfileTest, WhatTheAnswerLacksIsZeroOrEmpty)
{
    const auto bare = make<VeskaProfile>();
    const auto scoreClass = [](int score) { return make<AScore>(score); };
    // Values of the wrong kind, a text for a number or a number for the gifts, are treated like
    // missing ones.
    EXPECT_FALSE(bare->initialize(Value::map({{"zots", "many"}, {"gifts", 3}}), scoreClass).isSet());
    EXPECT_EQ(std::tuple(bare->zots(), bare->cash(), bare->score()->score(), bare->getDayTimeSec()),
              std::tuple(0, 0, 0, 0));

    // Login returns the records, which are JSON inside the XML. Broken JSON only leaves them
    // unset, while broken XML or an answer that is no map throws.
    EXPECT_EQ(logIn(R"(<r><records>{"a":1}</records></r>)")["a"], 1);
    EXPECT_FALSE(logIn("<r><records>null</records></r>").isSet());
    EXPECT_FALSE(logIn("<r><records>{oops</records></r>").isSet());
    EXPECT_THROW(logIn("<r>"), Error);
    EXPECT_THROW(bare->initialize("nonsense", scoreClass), Error);
}

TEST_F(ProfileTest, TheClockFollowsTheServerAndRounds)
{
    // Time passes before the login, so the test would fail if the server's time were counted from
    // the start of the runtime.
    step(7);
    logIn("<r/>", 1'000'000);
    clock.advance(1500);
    EXPECT_EQ(profile()->getDayTimeMs(), 1'000'001'500);
    // 1500 ms after the login the time is 1'000'001.5 seconds, which rounds up, as does the
    // duration of 1.5.
    EXPECT_EQ(profile()->getDayTimeSec(), 1'000'002);
    EXPECT_EQ(profile()->getDuration(), 2);
}

TEST_F(ProfileTest, AMissingDescriptionIsAnError)
{
    logIn("<r/>");
    expectOnce(*profile(), ErrorEvent::IO_ERROR, [] { profile()->loadWinAndUseDescription(); });
}

TEST_F(ProfileTest, LevelsBeginAtTheirThresholds)
{
    // A threshold belongs to the level it opens: 100 points are already level 2. Past the last
    // threshold, as with 650, minimum and maximum are both 600.
    const std::tuple<int, int, int, int> cases[] = {{0, 1, 0, 100}, {100, 2, 100, 300}, {650, 4, 600, 600}};
    for (const auto& [points, level, minimum, maximum] : cases) {
        setUp("", 300, 1, points);
        const VeskaGameMgr& xp = profile()->getGameMgr();
        EXPECT_EQ(std::tuple(xp.getXpLevel(), xp.getMinXpLevel(), xp.getMaxXpLevel()),
                  std::tuple(level, minimum, maximum));
    }
}

TEST_F(ProfileTest, EnergyComesBackByWholePointsAndTheTickEndsWithItsProfile)
{
    setUp(energy(4.6));
    // From 4.6 to 5 takes 0.4 * 300 = 120 seconds. The first 25 frames end at 119 seconds, so
    // nothing is sent yet, and the next 50 end at 121.
    clock.advance(118'000);
    step(25);
    EXPECT_THAT(page->calls, ElementsAre());
    step(50);
    EXPECT_THAT(page->calls, ElementsAre("setEnergy[5,0,50]"));
    // The tick is the moment the point became whole, not the later time of the frame, so no part
    // of the next point is lost.
    EXPECT_EQ(profile()->getEnergyMgr().tick(), 1120);

    // The loader must hold the last reference. If the running tick kept the old profile alive,
    // expired() would be false and more calls could reach the page.
    const Weak<VeskaProfile> replaced = profile();
    logIn("<r/>");
    clock.advance(900'000);
    step(50);
    EXPECT_TRUE(replaced.expired());
    EXPECT_EQ(page->calls.size(), 1U);
}

TEST_F(ProfileTest, TheGateCountsFractionsAndTheCapIsAHundred)
{
    setUp(energy(9.5));
    VeskaEnergyMgr& mgr = profile()->getEnergyMgr();
    EXPECT_FALSE(mgr.hasEnoughEnergy(ONE_GAME));
    // The half point missing from 10 takes 150 seconds at one point in 300, so a game can start at
    // 1150.
    EXPECT_EQ(mgr.getWaitingTime(ONE_GAME, 1100), 150);
    EXPECT_TRUE(mgr.interpolate(1150));
    EXPECT_TRUE(mgr.hasEnoughEnergy(ONE_GAME));

    EXPECT_FALSE(mgr.automaticUse("free_stat", 1160));
    // The first game uses up the 10 points. The second is still accepted, and the energy stops at
    // 0 instead of going below it.
    EXPECT_TRUE(mgr.automaticUse("games_played", 1170) && mgr.automaticUse("games_played", 1180));
    EXPECT_EQ(std::pair(mgr.current_energy(), mgr.tick()), std::pair(0, 1180));

    // The time would bring over 3000 points, but the energy stops at 100, not at the 50 in the
    // rules.
    EXPECT_TRUE(mgr.interpolate(1'000'000));
    EXPECT_EQ(mgr.current_energy(), 100);
}

TEST_F(ProfileTest, AFillOfZeroDividesNothing)
{
    setUp(energy(1), 0, 1);
    EXPECT_FALSE(profile()->getEnergyMgr().interpolate(5000));
    EXPECT_EQ(profile()->getEnergyMgr().current_energy(), 1);

    setUp(energy(1), 300, 0);
    EXPECT_FALSE(profile()->getEnergyMgr().regenerates());
    // Without a refill there is no time to wait for, so the answer is 0 although one point does
    // not pay for a game. A wait of 0 thus does not mean that there is enough energy.
    EXPECT_EQ(profile()->getEnergyMgr().getWaitingTime(ONE_GAME, 1000), 0);
}

TEST_F(ProfileTest, UsingAnItemRefillsOnlyWhenItIsEnergyAndHasNoFloor)
{
    setUp(energy(0) + R"(<stock><i id="drink">1</i></stock>)");
    for (const char* item : {"drink", "drink", "empty_can", "unknown"})
        profile()->useItem(item);
    // A drink gives a quarter of 50, which is 12.5 and becomes 13, and the second one leads to 26.
    // The empty can has no effect but is energy, so it still reports; the unknown item does not.
    EXPECT_THAT(page->calls, ElementsAre("setEnergy[13,0,50]", "setEnergy[26,0,50]", "setEnergy[26,0,50]"));
    // One drink was in stock and two were used: the count goes below zero.
    EXPECT_EQ(count("drink"), -1);
}

TEST_F(ProfileTest, AnOwnedItemBringsThoseWhoseCountIsZero)
{
    setUp(R"(<stock><i id="board_lost">-1</i><i id="board_blue">0</i><i id="drink">4</i></stock>)");
    profile()->updateStock(Value::map({{"pass", Value::map({{"nb", 2}})}, {"drink", "garbage"}}));
    // The pass brings the boards whose count is 0, listed or not, and one of each although there
    // are two passes. The -1 of board_lost is kept, and an unreadable entry leaves the drinks at
    // 4.
    EXPECT_THAT((std::vector{count("pass"), count("board_red"), count("board_blue"), count("board_lost"),
                             count("drink")}),
                ElementsAre(2, 1, 1, -1, 4));
}

TEST_F(ProfileTest, OutsideTheBrowserEditionBalancesStayAndRunsAreFree)
{
    setUp(energy(0));
    VeskaLoader& veska = VeskaLoader::getInstance();
    veska.zotsOperation(5);
    veska.cashOperation(5);
    EXPECT_EQ(profile()->zots() + profile()->cash(), 0);
    // The energy is 0 and a game costs 10, yet the answer is that there is enough.
    expectOnce(veska, VeskaLoaderEvent::HAS_ENOUGH_ENERGY, [&] { veska.askHasEnoughEnergy(ONE_GAME); });
    EXPECT_THAT(page->calls, ElementsAre());
}

} // namespace
} // namespace glisk
