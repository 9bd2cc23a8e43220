/*
 * Tests the queue that fetches texts, XML, pictures and symbol libraries, and the static registry
 * where the results stay under an id. A test fills a queue, calls load() and advances the runtime
 * with step(), since files that are not yet registered arrive in later steps. The events are
 * collected as text, so that their order and wording can be compared in one go. Address building,
 * failures, retries and the freeing of the loader are covered as well.
 */
#include "framework/loader/VornLoader.hpp"

#include "framework/event/VornErrorEvent.hpp"
#include "framework/gui/GUIDispatcher.hpp"
#include "framework/loader/ApplicationDomainMgr.hpp"
#include "framework/system/Config.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/io/Transfers.hpp"
#include "runtime/io/XmlDocument.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::ElementsAre;

class VornLoaderTest : public RuntimeTest
{
protected:
    void prepare() override
    {
        // The text starts with a UTF-8 byte order mark, which getText must drop. The literal is
        // split because the A would otherwise be read as a further digit of the hex escape.
        runtime().assets().put("a.txt", "\xEF\xBB\xBF"
                                        "A");
        runtime().assets().put("b.txt", "BB");
    }

    /// A queue of text files whose events, other than progress, go to `events`.
    Ref<VornLoader> queueOf(std::initializer_list<const char*> names)
    {
        const auto loader = make<VornLoader>();
        for (const char* type : {"currentComplete", "complete", "end", "error"}) {
            // The listener keeps a plain pointer to the fixture, so a loader must not send events
            // after the test object is gone.
            loader->addEventListener(type, {nullptr, [this](const VornLoaderEvent& event) {
                                                events.push_back(event.type() + ":" + event.description);
                                            }});
        }
        for (const char* name : names)
            loader->addTxtFile(name);
        return loader;
    }

    // Each entry is the event type, a colon and the description, as in "currentComplete:a.txt".
    std::vector<std::string> events;
};

TEST_F(VornLoaderTest, BuildsAddressesAndIdsFromTheSettings)
{
    // One call with its settings and both expected results. The address is what gets requested,
    // while the id is the key in the registry and carries no version.
    struct Case
    {
        Value::Map settings;
        std::string name, tagPath, tagVersion, address, id;
    };
    // NO-CACHE puts the current time into the address, so the expected text holds just as long as
    // the test clock stands still.
    const std::string now = std::to_string(clock.epochMillis());
    // The first row shows the full pattern: main path, folder, name, then the version tag with its
    // number and the revision, "?V_SOUNDS7_12". A tag without a setting falls back to the program
    // version, as in "?3.0.2_12". CACHE adds nothing, and a name that has its own query gets no
    // second one. Steps such as "../" are resolved in the address but stay in the id, and
    // "c/../../../a" ends as "a" because it cannot climb above the start. A full http address
    // takes no folder.
    const Case cases[] = {
        {{{"mainPath", "game"}, {"conf", "data/conf/"}, {"V_SOUNDS", 7}, {"revision", "12"}},
         "sound.xml",
         "conf",
         "V_SOUNDS",
         "game/data/conf/sound.xml?V_SOUNDS7_12",
         "gamedata/conf/sound.xml"},
        {{{"fonts", "assets/fonts/"}, {"V_FONTS", 2}},
         "../common/fonts.xml",
         "fonts",
         "V_FONTS",
         "assets/common/fonts.xml?V_FONTS2",
         "assets/fonts/../common/fonts.xml"},
        {{{"langPath", "lang/"}, {"revision", "12"}},
         "fr/main_fr.xml",
         "langPath",
         "V_LOCALE",
         "lang/fr/main_fr.xml?3.0.2_12",
         "lang/fr/main_fr.xml"},
        {{}, "shop.xml", "", "NO-CACHE", "shop.xml?" + now, "shop.xml"},
        {{{"soundPath", "../media/snd"}},
         "music.bin",
         "sound",
         "V_SOUNDS",
         "../media/snd/music.bin?3.0.2",
         "../media/snd/music.bin"},
        {{{"soundPath", "media/snd/"}, {"V_SOUNDS", "NO-CACHE"}},
         "../music.bin",
         "sound",
         "V_SOUNDS",
         "media/music.bin?" + now,
         "media/snd/../music.bin"},
        {{}, "sound.xml", "conf", "CACHE", "sound.xml", "sound.xml"},
        {{{"xmlPath", "x"}}, "a.xml?x=1", "", "", "x/a.xml?x=1", "x/a.xml?x=1"},
        {{{"conf", ""}, {"xmlPath", "x"}, {"onefile", true}}, "a.xml", "conf", "", "a.xml", "x/a.xml"},
        {{{"conf", "c"}},
         "http://a.example/a",
         "conf",
         "",
         "http://a.example/a?3.0.2",
         "c/http://a.example/a"},
        {{{"conf", "c"}}, "../../../a", "conf", "CACHE", "a", "c/../../../a"},
    };
    // This must come before the device is changed below, because in a browser the same call adds
    // the time.
    EXPECT_EQ(VornLoader::parseUrl("shop.xml", true, "NO-CACHE"), "shop.xml") << "an installed application";

    settings.device = DeviceFacts::of(DeviceKind::Browser);
    settings.assets.clear();
    for (const Case& each : cases) {
        // Each case needs a fresh start, since a folder or version left over from the row before
        // would change its address.
        restart();
        Config::fields().version = "3.0.2";
        for (const auto& [key, value] : each.settings)
            Config::set(key, value);
        EXPECT_EQ(VornLoader::parseUrl(each.name, true, each.tagVersion, each.tagPath), each.address);
        EXPECT_EQ(VornLoader::getIdUrl(each.name, each.tagPath), each.id);
    }
}

TEST_F(VornLoaderTest, FetchesInOrderOnceAndOutlivesItsCaller)
{
    Weak<VornLoader> watched;
    {
        // The name given twice must yield two currentComplete events and appear twice in the final
        // list.
        const auto loader = queueOf({"a.txt", "a.txt", "b.txt"});
        loader->load();
        // A running queue takes no more files: the call returns false and sends an error event,
        // but the loading goes on.
        EXPECT_FALSE(loader->addTxtFile("late.txt"));
        // The test's own reference ends with this block. From here the loader has to stay alive by
        // itself until it has sent "end", and must be gone one step later.
        watched = loader;
    }
    step(2);
    EXPECT_THAT(events, ElementsAre("error:ajout impossible, chargement en cours", "currentComplete:a.txt",
                                    "currentComplete:a.txt", "currentComplete:b.txt",
                                    "complete:a.txt,a.txt,b.txt", "end:"));
    EXPECT_EQ(VornLoader::getText("a.txt"), "A");
    step();
    EXPECT_TRUE(watched.expired());
}

TEST_F(VornLoaderTest, RegisteredFilesFinishInsideLoadAndTheQueueCanBeUsedAgain)
{
    runtime().assets().put("one.xml", "<one />");
    runtime().assets().put("two.xml", "<two />");
    VornLoader::loadXML("id", "one.xml");
    // The id is already taken by the first file. The caller gets the new document, but the
    // registry keeps the old text.
    EXPECT_EQ(VornLoader::loadXML("id", "two.xml")->toString(), "<two />");
    EXPECT_EQ(VornLoader::getText("id"), "<one />");

    const auto loader = queueOf({});
    // An empty queue still sends "complete" and "end", both inside load(), and can be filled again
    // afterwards. The id added next is already registered, so the second run needs no step()
    // either.
    loader->load();
    loader->addTxtFile("id");
    loader->load();
    EXPECT_THAT(events, ElementsAre("complete:", "end:", "currentComplete:id", "complete:id", "end:"));
}

TEST_F(VornLoaderTest, ReportsProgressUntilClosed)
{
    // The request for "slow" is never answered, which keeps the queue open until it is closed.
    runtime().state<Transfers>().silenceIf([](const Request& request) { return request.address == "slow"; });
    const auto loader = queueOf({"b.txt", "slow"});
    std::vector<VornLoaderEvent> progress;
    loader->addEventListener("progress",
                             {nullptr, [&](const VornLoaderEvent& event) { progress.push_back(event); }});
    // The 100 is the expected total that the progress events report. With b.txt done, 2 bytes of
    // those 100 and 1 of 2 files are loaded.
    loader->load(100);
    step(2);
    loader->close();
    // Long after close() there must be no further progress, no error and no "end".
    step(400);

    ASSERT_EQ(progress.size(), 2u);
    const VornLoaderEvent& last = progress.back();
    EXPECT_EQ(std::tie(last.description, last.totalLoaded, last.totalTotal, last.filesLoaded, last.nbFiles),
              std::make_tuple("slow", 2, 100, 1, 2));
    EXPECT_THAT(events, ElementsAre("currentComplete:b.txt"));
}

TEST_F(VornLoaderTest, AFailedFileStopsTheQueueForGood)
{
    std::string report;
    GUIDispatcher::getInstance().addEventListener(
        VornIOErrorEvent::IO_ERROR, {nullptr, [&](const VornIOErrorEvent& event) { report = event.text; }});
    const auto loader = queueOf({"missing?token=hush", "a.txt"});
    loader->load();
    step(3);

    // The file after the failed one is not fetched, and neither "complete" nor "end" follows. The
    // event carries the full name with its query, while the log must not contain the query's
    // value.
    EXPECT_THAT(events, ElementsAre("error:missing?token=hush"));
    EXPECT_THAT(report, testing::StartsWith(
                            "type : VornIOErrorEvent.IO_ERROR \ncode : 0.0 \n file load error = missing"));
    // A queue stopped by an error stays closed to new files.
    EXPECT_FALSE(loader->addTxtFile("b.txt"));
    EXPECT_FALSE(log.contains("hush"));
}

TEST_F(VornLoaderTest, AQueueThatSkipsFailedFilesReportsThemAndGoesOn)
{
    const auto loader = queueOf({"missing?token=hush", "a.txt"});
    // With this set, a failure is still reported as an error event, but the next file follows and
    // the failed name stays in the final list.
    loader->skipFailedFiles();
    loader->load();
    step(3);

    EXPECT_THAT(events, ElementsAre("error:missing?token=hush", "currentComplete:a.txt",
                                    "complete:missing?token=hush,a.txt", "end:"));
    EXPECT_TRUE(log.contains("Cannot load missing; going on without it"));
    EXPECT_FALSE(log.contains("hush"));
}

TEST_F(VornLoaderTest, WithRetriesAFileIsTriedThreeTimesAndLeftOut)
{
    int tries = 0;
    // The filter serves as a counter here: it adds one for each request to "missing" and returns
    // false, so nothing is silenced.
    runtime().state<Transfers>().silenceIf([&](const Request& request) {
        tries += request.address == "missing";
        return false;
    });
    // This setting belongs to the class, not to one loader. The missing file is then tried three
    // times and passed over without an error event, though "complete" still names it.
    VornLoader::setCrashOnIOError(false);
    queueOf({"missing", "a.txt"})->load();
    step(5);
    EXPECT_EQ(tries, 3);
    EXPECT_THAT(events, ElementsAre("currentComplete:a.txt", "complete:missing,a.txt", "end:"));
}

TEST_F(VornLoaderTest, ANameCannotLeaveItsConfiguredFolder)
{
    dataDir.write("conf/in.xml", "<in/>");
    // The file exists, so the error below comes from leaving the folder and not from a missing
    // file.
    dataDir.write("out.xml", "<out/>");
    Config::set("conf", dataDir.path() + "/conf/");
    const auto loader = queueOf({});
    // The first name stays inside the folder and must load, which shows that the configured path
    // itself works.
    loader->addTxtFile("in.xml", "conf");
    loader->addTxtFile("../out.xml", "conf");
    loader->load();
    step(3);
    EXPECT_EQ(VornLoader::getText("in.xml", "conf"), "<in/>");
    EXPECT_EQ(events.back(), "error:../out.xml");
}

TEST_F(VornLoaderTest, LoadsLibrariesIntoTheirScopeAndUnloadsThem)
{
    runtime().assets().put("art/dot.png", make<BitmapData>(2, 2)->encodePng());
    // The root symbol holds one clip, but with cleanLoadersStages on the loaded root must come
    // back without children.
    runtime().assets().put("lib.symbols",
                           R"(<library root="Root"><symbol class="Root"><clip/></symbol></library>)");
    Config::fields().cleanLoadersStages = true;
    const auto scope = ApplicationDomainMgr::getInstance().createDomain("own");
    const auto loader = queueOf({"a.txt"});
    loader->addEmbedSWF("medal", "art/dot.png");
    // The library is loaded into the given domain, so the class Root can be found there by its
    // name.
    loader->addDisplayFile("lib.symbols", {}, {}, scope);
    loader->load();
    step(3);

    EXPECT_TRUE(as<Bitmap>(VornLoader::getDisplay("medal")));
    EXPECT_EQ(VornLoader::getApplicationDomain("lib.symbols"), scope);
    EXPECT_EQ(VornLoader::getValidDomain("Root"), scope);
    // The picture and the library count as displays, the text file does not.
    EXPECT_EQ(VornLoader::getInfos().display, 2);
    const auto root = as<Sprite>(VornLoader::getDisplay("lib.symbols"));
    EXPECT_EQ(root->numChildren(), 0);

    // Removal takes the root off its parent and forgets its domain. The reference held here keeps
    // the object alive for the checks.
    VornLoader::removeContent("lib.symbols");
    EXPECT_FALSE(root->parent());
    EXPECT_FALSE(VornLoader::getApplicationDomain("lib.symbols"));
}

} // namespace
} // namespace glisk
