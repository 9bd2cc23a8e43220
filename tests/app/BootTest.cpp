/*
 * Starts the game on different devices, screens, files and parameters, and checks how it comes up
 * or why it refuses to. A test first sets its options or replaces files through the callback that
 * runs before the launch, then starts, steps to the point of interest and reads the configuration,
 * the log or the exit status. Several tests start again for each case; the data folder and the log
 * outlive such a restart, while the runtime is new. A test that provokes an error has to collect
 * it with takeErrors(), or the fixture fails it at the end.
 */
#include "app/AppTest.hpp"
#include "app/IncludeLists.hpp"
#include "app/MobileLaunch.hpp"
#include "app/ViralMainApp.hpp"
#include "framework/event/ViralGUILoaderEvent.hpp"
#include "framework/gui/GUIDispatcher.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/system/Config.hpp"
#include "framework/system/MobileCapabilities.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/text/TextField.hpp"
#include "services/veska/VeskaLoader.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using BootTest = AppTest;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(BootTest, EveryDeviceReachesTheMenuThroughTheIntroWithNoWarning)
{
    // The expected name is the one MobileCapabilities reports and need not match the device:
    // BlackBerry gives "Android" and the desktop "RIM".
    for (const auto& [device, os] : {std::pair{DeviceKind::Android, "Android"},
                                     {DeviceKind::Ios, "iOs"},
                                     {DeviceKind::BlackBerry, "Android"},
                                     {DeviceKind::Desktop, "RIM"}}) {
        options.device = device;
        start();
        const auto intro = as<MovieClip>(waitFor("ViralAnimStartDefault/mcAnim"));
        EXPECT_EQ(intro->currentFrame(), 33);
        waitFor("StartMobile");
        EXPECT_FALSE(shown("ViralAnimStartDefault"));
        EXPECT_EQ(MobileCapabilities::os(), os);
        EXPECT_TRUE(VornLoader::getDisplay("LEVEL10.png"));
        // Runs on for 25 frames, so that warnings logged just after the menu appears count too.
        // The log is not cleared between devices, so a warning from an earlier one would still be
        // found.
        step(25);
        EXPECT_THAT(log.lines(Log::Level::Warning), IsEmpty());
    }
}

TEST_F(BootTest, TheIncludeListsNameWhatAScopeLacks)
{
    start();
    EXPECT_THAT(findMissingClasses(runtime().classes()), IsEmpty());
    // An empty scope proves that the check can fail at all; each entry names the list and then the
    // class it lacks.
    EXPECT_THAT(findMissingClasses(*make<ClassScope>()), Contains("ImportPreload: SWFPreload"));
}

TEST_F(BootTest, TheGameIsScaledToFitAndCentred)
{
    struct Case
    {
        ScreenSize screen;
        double scale;
        Point offset;
    };
    // The game measures 800 by 500, and the smaller ratio wins. For 960x640 these are 1.2 and
    // 1.28, so the height becomes 600 and half of the spare 40 gives an offset of 20. For
    // 1920x1080 they are 2.4 and 2.16, so the width becomes 1728 and half of the spare 192 gives
    // 96.
    for (const Case& each : {Case{{960, 640}, 1.2, {0, 20}}, Case{{480, 320}, 0.6, {0, 10}},
                             Case{{1920, 1080}, 2.16, {96, 0}}}) {
        options.size = each.screen;
        start();
        const auto container = waitFor("container");
        EXPECT_DOUBLE_EQ(container->scaleX(), each.scale);
        EXPECT_DOUBLE_EQ(MobileCapabilities::scale(), each.scale);
        EXPECT_NEAR(container->x(), each.offset.x, 1e-9);
        EXPECT_NEAR(container->y(), each.offset.y, 1e-9);
    }
}

TEST_F(BootTest, APictureThatCannotBeDecodedCostsOnlyItself)
{
    class Launch : public MobileLaunch
    {
    public:
        using MobileLaunch::container;
        using MobileLaunch::initialize;
        std::vector<EmbedAsset> getEmbedAssets() const override
        {
            // The first entry points to a sound, which cannot be decoded as a picture. The real
            // picture comes after it, so it loads only if the failure does not stop the rest of
            // the list.
            return {{"bad.png", "sounds/btn1.ogg"}, {"good.png", "medals/LEVEL6.png"}};
        }
    };
    start();
    waitFor("StartMobile");
    const auto launch = make<Launch>();
    runtime().stage().addChild(launch);
    launch->initialize();
    step(10);
    EXPECT_TRUE(launch->container);
    EXPECT_TRUE(VornLoader::getDisplay("good.png"));
    EXPECT_TRUE(log.contains("bad.png; going on without it"));
    // The failed picture is logged as an error, which is expected here and must not reach the
    // check at the end of the test.
    takeErrors();
}

TEST_F(BootTest, AFileThatTheGameCannotRunWithoutEndsItWithItsName)
{
    for (const auto& [device, file] : {std::pair{DeviceKind::Android, "config/config_android.xml"},
                                       {DeviceKind::Android, "config/application.xml"},
                                       {DeviceKind::Android, "lang/en/main_en.xml"},
                                       {DeviceKind::Android, "lang/en/veska_en.xml"},
                                       {DeviceKind::Ios, "config/metas.xml"},
                                       {DeviceKind::Browser, "config/config.xml"}}) {
        options.device = device;
        // The file is replaced before the launch, because it is read during the start. An unclosed
        // tag leaves it present but impossible to parse.
        start([path = file] { runtime().assets().put(path, "<cut"); });
        step(PATIENCE);
        EXPECT_EQ(runtime().exitStatus(), EXIT_FAILURE) << file;
        // Taking the errors in each round keeps the message of one file from answering for the
        // next.
        EXPECT_THAT(takeErrors(), testing::StartsWith(std::string("The game cannot start: ") + file));
    }
}

TEST_F(BootTest, AConfigurationFolderMustHoldTheFile)
{
    TempDir folder;
    // The folder is still empty at the first start, so the game has to end with an error and not
    // fall back on the configuration it carries.
    options.parameters.set("xmlPath", "file://" + folder.path());
    start();
    step(PATIENCE);
    EXPECT_EQ(runtime().exitStatus(), EXIT_FAILURE);
    EXPECT_THAT(takeErrors(), HasSubstr("/config_android.xml is missing or malformed"));

    // The iOS configuration is stored under the Android name. Reading "ios" afterwards proves that
    // the file came from this folder.
    folder.write("config_android.xml", std::string(runtime().assets().get("config/config_ios.xml")));
    start();
    waitFor("StartMobile");
    EXPECT_EQ(Config::get("source"), "ios");
}

TEST_F(BootTest, KeysTypedIntoAFieldAreNotLogged)
{
    start();
    // 'A' has the code 65 and is typed while no field has the focus, so it is logged. 'B', code
    // 66, goes into the focused field and must leave no trace.
    runtime().input().keyDown('A');
    const auto field = make<TextField>();
    field->setInput(true);
    runtime().stage().addChild(field);
    runtime().stage().setFocus(field);
    runtime().input().keyDown('B');
    EXPECT_TRUE(log.contains("HandleKey:65"));
    EXPECT_FALSE(log.contains("HandleKey:66"));
}

TEST_F(BootTest, OnlyTheFirstStartCountsAsAnInstall)
{
    const auto pages = [this] {
        start();
        waitFor("StartMobile");
        auto calls = takeCalls();
        std::erase_if(calls,
                      [](const std::string& call) { return call.find("sendScreenView") == call.npos; });
        return calls;
    };
    // The data folder survives the second start, and with it the knowledge that the game was
    // installed: the first start sends two pages, the second only one.
    EXPECT_THAT(pages(), ElementsAre(HasSubstr("Install"), HasSubstr("Android")));
    EXPECT_THAT(pages(), ElementsAre(HasSubstr("Android")));
}

TEST_F(BootTest, TheLoadingTimeIsTrackedInBands)
{
    for (const auto& [seconds, label] :
         {std::pair{9, "0-10"}, {11, "10-30"}, {179, "120-180"}, {181, "180+"}}) {
        start();
        // The clock jumps after the start and before the intro, so the jump counts as loading
        // time: 179 seconds fall into "120-180" and 181 into "180+".
        app->clock().advance(seconds * 1000);
        waitFor("ViralAnimStartDefault");
        EXPECT_THAT(takeCalls(), Contains(HasSubstr(std::string(R"("load",")") + label + '"')));
    }
}

TEST_F(BootTest, TheLifecycleReachesTheGameAndOnlyTwoKeysExit)
{
    start();
    waitFor("StartMobile");
    std::vector<std::string> heard;
    const Listener note(nullptr, [&heard](const Event& event) { heard.push_back(event.type()); });
    using E = VeskaLoaderEvent;
    for (const EventType type : {E::APP_DEACTIVATE, E::GAME_PAUSE, E::APP_REACTIVATE, E::GAME_CONTINUE})
        VeskaLoader::getInstance().addEventListener(type, note);
    // Losing the focus sends the first two events and regaining it the last two, and within each
    // pair the application's event comes before the game's.
    runtime().setActive(false);
    runtime().setActive(true);
    EXPECT_THAT(heard, ElementsAre(E::APP_DEACTIVATE, E::GAME_PAUSE, E::APP_REACTIVATE, E::GAME_CONTINUE));
    EXPECT_TRUE(runtime().keepAwake());

    for (const int key : {KeyboardEvent::HOME, KeyboardEvent::BACK}) {
        start();
        // An ordinary key is pressed first to show that it leaves the game running. Each exit key
        // then gets a start of its own.
        runtime().input().keyDown(KeyboardEvent::SPACE);
        EXPECT_FALSE(runtime().exitStatus());
        runtime().input().keyDown(key);
        EXPECT_EQ(runtime().exitStatus(), 0);
    }
}

TEST_F(BootTest, AHostsParametersAreKeptButNotLoggedAndProgressIsRelayed)
{
    start();
    const auto boot = make<ViralMainApp>();
    // The same word stands in the token and in the query of the referer. The referer is logged
    // only up to its question mark, and the token is kept under a name that begins with "viral".
    boot->loadParameters(Value::map({{"referer", "https://a.example/p?key=hush"}, {"token", "hush"}}));
    EXPECT_EQ(Config::get("viraltoken"), Value("hush"));
    EXPECT_TRUE(log.contains("loadParameters::referer - https://a.example/p"));
    EXPECT_FALSE(log.contains("hush"));

    Value relayed;
    GUIDispatcher& bus = GUIDispatcher::getInstance();
    bus.addEventListener(
        ViralGUILoaderEvent::PROGRESS,
        {boot.get(), [&relayed](const ViralGUILoaderEvent& event) { relayed = event.datas(); }});
    // The event sent is the preloader's while the listener waits for the GUI loader's, so the 3
    // arrives only if the event is passed on together with its data.
    bus.dispatchEvent(ViralPreloadEvent(ViralPreloadEvent::PROGRESS, Value::map({{"loaded", 3}})));
    EXPECT_EQ(relayed["loaded"], Value(3));
}

} // namespace
} // namespace glisk
