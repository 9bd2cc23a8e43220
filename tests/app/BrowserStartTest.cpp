/*
 * Follows the browser version from the login through the loading of its descriptions to the menu,
 * and checks what each failure on the way leads to. A failed login or main description stops at an
 * error screen with retry and quit, while broken catalogues are logged and passed over. Conducts
 * are set in the callback before the launch, because the calls they concern are made during the
 * start. The last test checks the layout in windows of different shapes.
 */
#include "app/BrowserTest.hpp"
#include "drive/Commands.hpp"
#include "framework/system/Config.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/Stage.hpp"
#include "services/veska/VeskaShopMgr.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::HasSubstr;

using BrowserStartTest = BrowserTest;

TEST_F(BrowserStartTest, LogsInAndLoadsBehindTheLoadingScreenThenShowsTheMenu)
{
    start();
    waitFor("loadingBar");
    EXPECT_TRUE(isBannerLocked());
    waitFor("btnPlay", LONG_WAIT);

    const std::string calls = text::join(takeCalls(), "\n");
    std::size_t position = 0;
    for (const char* call : {"facebook.authenticate", "server.Init", "server.currencies.xml",
                             "server.shop.xml", "server.items.xml", "server.winAndUse.xml",
                             "page.setEnergy [100,0,100]", "page.onVeskaReady", "page.lockBanner [false]"}) {
        // Each search begins where the last call was found, so the listed calls have to come in
        // this order, though others may lie between them. The assertion ends the test at the first
        // gap, because there is no position to go on from.
        position = calls.find(call, position);
        ASSERT_NE(position, calls.npos) << call << " is missing or out of order in\n" << calls;
    }
    EXPECT_FALSE(shown("loadingBar"));
    EXPECT_FALSE(isBannerLocked());
    expectBalances(150, 10);
    EXPECT_EQ(textOf("txtLevel"), "Level 1");
    EXPECT_THAT(log.lines(Log::Level::Warning), testing::IsEmpty());
    // The access token is in use by now but must not appear in any line of the log.
    EXPECT_FALSE(log.contains(Config::get("FBAccessToken").toString()));
}

TEST_F(BrowserStartTest, AFailedLoginOrDescriptionIsShownAndCanBeTriedAgain)
{
    const std::tuple<const char*, const char*, Conduct, const char*> cases[] = {
        {"facebook", "authenticate", Conduct::Refuse, "logged in"},
        {"facebook", "", Conduct::Fail, "logged in"},
        {"facebook", "authenticate", Conduct::Silent, "logged in"},
        {"server", "Init", Conduct::Refuse, "logged in"},
        {"server", "Init", Conduct::Garbage, "logged in"},
        {"server", "Init", Conduct::Silent, "logged in"},
        {"server", "winAndUse.xml", Conduct::Fail, "could not be loaded"},
        {"server", "winAndUse.xml", Conduct::Garbage, "could not be loaded"}};
    for (const auto& [service, call, conduct, message] : cases) {
        SCOPED_TRACE(fmt::format("{}.{} {}", service, call, static_cast<int>(conduct)));
        // A login that is remembered would not be asked for.
        options.player += "+";
        start([&, service = service, call = call, conduct = conduct] { tell(service, call, conduct); });
        waitFor("StartError", LONG_WAIT);
        EXPECT_THAT(textOf("txtMessage"), HasSubstr(message));

        tell(service, call, Conduct::Answer);
        click("btnRetry");
        waitFor("btnPlay", LONG_WAIT);
        expectBalances(150, 10);
    }
}

TEST_F(BrowserStartTest, WithoutADescriptionThePlayerCanQuit)
{
    options.parameters.set("winAndUseDatas", "");
    start();
    click("btnQuit");
    // Leaving from the error screen is an ordinary exit, so the status is 0 and not a failure.
    EXPECT_EQ(runtime().exitStatus(), 0);
}

TEST_F(BrowserStartTest, BrokenCataloguesDoNotStopTheStart)
{
    // Each catalogue fails in a different way. Reaching the menu is a check in itself, since
    // startToMenu throws when it does not show.
    startToMenu([] {
        tell("server", "currencies.xml", Conduct::Fail);
        tell("server", "shop.xml", Conduct::Garbage);
        tell("server", "items.xml", Conduct::Silent);
    });
    EXPECT_TRUE(VeskaLoader::getInstance().shopMgr->getVeskaShopCategories().empty());
    EXPECT_TRUE(log.contains("\"shopDatas\" cannot be read"));
}

TEST_F(BrowserStartTest, ThePageFillsAWindowOfAnyShapeAndIsDrivenInItsPixels)
{
    for (const ScreenSize size : {ScreenSize{1280, 800}, ScreenSize{600, 900}}) {
        options.size = size;
        startToMenu();
        const Value page = Harness::describe(*shown("page"))["bounds"];
        EXPECT_NEAR(page.item(2).toNumber(), size.width, 1);
        EXPECT_NEAR(page.item(3).toNumber(), size.height, 1);
        // The page follows the window, but the game inside keeps its stage of 800 by 500 whatever
        // the shape.
        EXPECT_EQ(std::pair(runtime().stage().stageWidth(), runtime().stage().stageHeight()),
                  std::pair(800, 500));

        const Value help = Harness::describe(*shown("btnHelp"))["bounds"];
        // The bounds hold left, top, width and height, so the size for an axis lies two places
        // after its position: a button at 100 that is 40 wide has its middle at 120.
        const auto middle = [&](int axis) {
            return help.item(axis).toNumber() + help.item(axis + 2).toNumber() / 2;
        };
        // The command takes window pixels, so it hits the button only if positions are converted
        // correctly for both shapes.
        runCommand(*app, fmt::format("click {} {}", middle(0), middle(1)));
        waitFor("_Help", 1);
    }
}

} // namespace
} // namespace glisk
