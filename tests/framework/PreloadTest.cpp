/*
 * Runs the start-up sequence that loads settings, language, sounds, libraries and fonts and then
 * hands over to the main content. The preload is built without being put on the stage, so that a
 * test can fill its file lists and settings first; entering the stage starts its timeline.
 * Whatever fails on the way, the hand-over must happen exactly once. The last tests cover AMain,
 * its current instance and its button sounds.
 */
#include "framework/shell/APreload.hpp"

#include "framework/FrameworkClasses.hpp"
#include "framework/lang/ExtendedLocale.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/shell/AMain.hpp"
#include "framework/system/Config.hpp"
#include "framework/tools/SoundManager.hpp"
#include "runtime/events/InputEvents.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::ElementsAre;

// Opens the lists of files to the tests and counts the hand-overs. The real launch runs first, so
// the count rises only once it has returned.
struct CountingPreload : APreload
{
    using APreload::fontsFiles;
    using APreload::loadDispFiles;
    using APreload::loadXmlFiles;
    using APreload::sndFileSections;

    void launchMain() override
    {
        APreload::launchMain();
        ++launches;
    }

    int launches = 0;
};

class PreloadTest : public RuntimeTest
{
protected:
    void prepare() override
    {
        defineFrameworkClasses(runtime().classes());
        runtime().classes().define<CountingPreload>("Preload");
        preload = runtime().classes().create<CountingPreload>("SWFPreload");
    }

    static void registerShippedFiles()
    {
        // Files registered here need no fetching, which lets the whole sequence finish without a
        // step.
        VornLoader::loadXML("config.xml", "config/config_android.xml");
        VornLoader::loadXML("sound.xml", "config/sound.xml");
        VornLoader::loadXML("en/main_en.xml", "lang/en/main_en.xml");
    }

    Ref<CountingPreload> preload;
};

TEST_F(PreloadTest, TheShippedTimelineHandsOverAtOnceAndTearsDown)
{
    registerShippedFiles();
    preload->sndFileSections = {"main"};
    stage().addChild(preload);
    // The launch has already happened inside addChild(), and the steps that follow must not cause
    // another.
    EXPECT_EQ(preload->launches, 1);
    step(3);

    EXPECT_EQ(preload->launches, 1);
    EXPECT_EQ(preload->currentFrame(), 77);
    // Each component sends the playhead on to the next step, all inside the go-to of init().
    std::vector<std::string> steps;
    for (const std::string& line : log.lines()) {
        if (line.starts_with("APreload::init") || line == "config" || line.starts_with("Preload label") ||
            line == "QueueLoading")
            steps.push_back(line);
    }
    // The line of init() comes last because it is written after its go-to returns, when the
    // components have already carried the playhead to 77.
    EXPECT_THAT(steps, ElementsAre("config", "Preload label : Locale", "Preload label : soundManager",
                                   "QueueLoading", "APreload::init 77"));
    EXPECT_TRUE(preload->mcMainContent->stage());
    EXPECT_EQ(Config::get("source"), "android");
    EXPECT_TRUE(ExtendedLocale::isIDSExist("IDS_MENUPLAY"));
    EXPECT_FALSE(SoundManager::getInstance()->getSoundsList().empty());
    EXPECT_FALSE(stage().showDefaultContextMenu());
    EXPECT_TRUE(log.lines(Log::Level::Warning).empty());

    preload->removeFromParent();
    // Destroying the preload also ends the sound manager and empties the loader's registry, so
    // nothing is left for a later start.
    preload->destroy();
    EXPECT_EQ(preload->numChildren(), 0);
    EXPECT_FALSE(SoundManager::getInstance());
    EXPECT_EQ(VornLoader::getInfos().total, 0);
}

TEST_F(PreloadTest, HandsOverWhenEveryFileIsMissing)
{
    // The text flow mode brings in the style sheet, which adds one more file that can't be found.
    Config::set("textFlowMode", true);
    preload->sndFileSections = {"main"};
    preload->loadDispFiles = {"art"};
    preload->fontsFiles = {"menu"};
    stage().addChild(preload);
    // Failed requests take time, unlike registered files, so the hand-over needs steps here.
    step(12);

    EXPECT_EQ(preload->launches, 1);
    for (const char* told :
         {"config.xml; going on", "styles.css; going on", "art.symbols; going on", "no font manager"})
        EXPECT_TRUE(log.contains(told)) << told;
}

TEST_F(PreloadTest, HandsOverWithoutASoundManager)
{
    preload->sndFileSections = {"main"};
    // The preload isn't on the stage, so its timeline has not created a sound manager. The section
    // is skipped and the launch happens inside the call.
    preload->loadContent();
    EXPECT_EQ(preload->launches, 1);
    EXPECT_TRUE(log.contains("no sound manager"));
}

TEST_F(PreloadTest, LoadsTheBrandedFilesThatFollowAFailedOne)
{
    registerShippedFiles();
    runtime().assets().put("mainb.symbols", R"(<library><symbol class="Branded"/></library>)");
    runtime().assets().put("textsb.xml", "<texts/>");
    // The brand goes between name and ending: "main" is fetched as mainb.symbols and "texts" as
    // textsb.xml.
    Config::set("brand", "b");
    Config::set("showDefaultContextMenu", "TRUE");
    // The first library doesn't exist, and the one after it must still be loaded.
    preload->loadDispFiles = {"missing", "main"};
    preload->loadXmlFiles = {"texts"};
    stage().addChild(preload);
    EXPECT_EQ(preload->launches, 0);
    step(4);

    EXPECT_EQ(preload->launches, 1);
    // The domain is filed under the plain name, without the brand.
    EXPECT_TRUE(as<ClassScope>(Config::get("domains")["main"].toObject())->find("Branded"));
    EXPECT_EQ(VornLoader::getText("textsb.xml"), "<texts/>");
    EXPECT_TRUE(stage().showDefaultContextMenu());
}

TEST_F(PreloadTest, LoadsAndAnnouncesTheFontsOfTheLanguagesStyleSheet)
{
    VornLoader::loadXML("config.xml", "config/config_android.xml");
    VornLoader::loadXML("sound.xml", "config/sound.xml");
    // The family in the style sheet decides the font file: Title is fetched as Title.symbols from
    // the same language folder.
    runtime().assets().put("lang/en/styles.css", ".title { fontFamily: Title; }");
    runtime().assets().put("lang/en/Title.symbols", "<library/>");
    Config::set("textFlowMode", true);
    Config::set("fontPath", "lang/");
    Config::set("langPath", "lang/");
    int announcements = 0;
    // The stage hears the announcement, so the listener must be there before the preload starts.
    stage().addEventListener(VornLoaderEvent::FONT_LOADED, {nullptr, [&] { ++announcements; }});
    stage().addChild(preload);
    step(6);

    EXPECT_EQ(preload->launches, 1);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(Config::get("domains").size(), 1u);
}

// Writes down the calls it gets, so that one string shows both their number and their order.
struct TellingMain : AMain
{
    void loadInQueue() override { told += "load "; }
    void releaseBtn(const Event*) override { told += "sound "; }

    std::string told;
};

using AMainTest = RuntimeTest;

TEST_F(AMainTest, TheNewestIsCurrentUntilAnyLeavesTheStage)
{
    const auto older = make<TellingMain>();
    stage().addChild(older);
    // Being built is enough to become the current instance; the newer one never enters the stage.
    const auto newer = make<AMain>();
    EXPECT_EQ(older->told, "load ");
    EXPECT_EQ(AMain::getInstance(), newer);
    // The older one is no longer current, yet its leaving clears the instance all the same.
    older->removeFromParent();
    EXPECT_FALSE(AMain::getInstance());
}

TEST_F(AMainTest, ButtonSoundsComeBeforeTheButtonsOwnHandlers)
{
    const auto main = make<TellingMain>();
    const auto button = make<Sprite>();
    // The button's own handler is added first, so the sound must be attached with precedence to
    // come before it.
    button->addEventListener(MouseEvent::CLICK, {nullptr, [&] { main->told += "click "; }});
    // The first pass attaches the sound and gives "sound click "; the second takes it off again
    // and leaves "click ".
    for (const bool affect : {true, false}) {
        main->soundBtn(*button, affect);
        button->dispatchEvent(Event(MouseEvent::CLICK));
    }
    EXPECT_EQ(main->told, "sound click click ");
}

} // namespace
} // namespace glisk
