/*
 * Checks the settings store and the loader that fills it from XML files. Values reach Config from
 * launch parameters, from files merged in the order they are named, and from direct calls; typed
 * fields convert what they are given, while other keys keep its kind. The loader tests start the
 * runtime with their parameters, register or write the files, then load them and read the result
 * back through Config. A file that can't be used must not keep the loader from completing.
 */
#include "framework/system/Config.hpp"

#include "framework/loader/VornLoader.hpp"
#include "framework/system/ConfigLoader.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/events/InputEvents.hpp"
#include "support/RuntimeTest.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace glisk {
namespace {

class ConfigTest : public RuntimeTest
{
protected:
    void prepare() override { runtime().classes().define<ConfigLoader>("ConfigLoader"); }

    void launchWith(Value parameters)
    {
        // The parameters have to be in the settings before the restart, since the new start reads
        // them.
        settings.launchParameters = std::move(parameters);
        restart();
    }

    void load(const std::vector<std::string>& names)
    {
        const auto loader = show<ConfigLoader>("ConfigLoader");
        // The listener is added first because files that are already registered complete inside
        // manualLoadConfig().
        loader->addEventListener(ConfigLoaderEvent::MANUAL_LOAD_COMPLETE,
                                 {nullptr, [this] { ++completions; }});
        loader->manualLoadConfig(names);
    }

    int completions = 0;
};

TEST_F(ConfigTest, TypedFieldsConvertAndNamedKeysKeepTheirKind)
{
    // Each case is a key, the value written and the value read. Text given to a Boolean field is
    // true unless it is empty, so "false" reads as true. Text given to a whole-number field is cut
    // to its integer, 2.9 to 2, and becomes 0 if it is no number. An unset value stays unset.
    const std::tuple<const char*, Value, Value> cases[] = {
        {"debug", "false", true},       {"fps", "", false},
        {"debugGenerateBMC", "2.9", 2}, {"debugGenerateBMC", "many", 0},
        {"revision", 12, "12"},         {"quality", Value(), Value()},
        {"anything", 12, 12},
    };
    for (const auto& [name, written, read] : cases) {
        Config::set(name, written);
        EXPECT_EQ(Config::get(name), read) << name;
    }
    EXPECT_TRUE(Config::fields().debug);
}

TEST_F(ConfigTest, TextCannotReplaceTheStageOrTheLanguages)
{
    // A launch parameter normally wins over a file. Here the text can stand neither for the stage
    // nor for a list, so it is passed over and the file's languages count.
    launchWith(Value::map({{"stage", "x"}, {"languages", "fr"}}));
    VornLoader::setContent("a", R"(<system><languages type="Array">en,de</languages></system>)");
    load({"a"});
    EXPECT_EQ(Config::fields().stage, &stage());
    EXPECT_EQ(Config::get("languages"), Value::list({"en", "de"}));
    EXPECT_TRUE(log.contains("\"languages\" is ignored"));
}

TEST_F(ConfigTest, OnlyTheLatestObjectHearsOfAReleaseAndOnlyOnce)
{
    struct Counter : ReleaseOutsideListener
    {
        void onReleaseOutside(const Event&) override { ++count; }
        int count = 0;
    };
    const auto first = std::make_shared<Counter>();
    const auto second = std::make_shared<Counter>();
    // No loader runs in this test, so the stage is set by hand.
    Config::fields().stage = &stage();
    Config::addReleaseOutsideListener(first);
    Config::addReleaseOutsideListener(second);
    // The second listener has already replaced the first, so removing the first must not cancel
    // the second.
    Config::removeReleaseOutsideListener(*first);
    // Leaving the stage counts as a release and uses the listener up. The mouse-up that follows
    // finds none, which keeps the count at 1.
    stage().dispatchEvent(Event(Event::MOUSE_LEAVE));
    stage().dispatchEvent(Event(MouseEvent::MOUSE_UP));
    EXPECT_EQ(std::pair(first->count, second->count), std::pair(0, 1));
}

TEST_F(ConfigTest, FilesMergeInOrderUnderTheLaunchParameters)
{
    // These parameters are set against the file's values: "wins" keeps its text "7" although the
    // file declares a number, and "fps" becomes true because "0" is text that isn't empty.
    launchWith(Value::map({{"wins", "7"}, {"blank", ""}, {"blankNumber", ""}, {"fps", "0"}}));
    // The values probe the parser: "TRUE" in capitals is not true, the hex number and the address
    // lose their outer spaces, a bare & is accepted, and a list keeps its inner spaces and empty
    // items.
    VornLoader::setContent("a", R"(<system>
        <flag type="Boolean">TRUE</flag> <hex type="Number"> 0x1F </hex> <bad type="Number">12px</bad>
        <list type="Array">a, b,,c</list> <url> a?b=1&c=2&amp;d </url> <later>1</later> <gone>1</gone>
        <wins type="Number">1</wins> <blank>1</blank> <blankNumber type="Number">1</blankNumber>
        <fps type="Boolean">false</fps></system>)");
    // The second file replaces "later", and its empty element unsets "gone".
    VornLoader::setContent("b", "<system><later>2</later><gone/></system>");
    load({"a", "b"});

    EXPECT_EQ(completions, 1);
    // An empty launch parameter still beats a plain text value, so "blank" stays empty, but it
    // gives way to a typed number, so "blankNumber" is 1.
    const Value::Map expected = {
        {"flag", false},        {"hex", 31},    {"list", Value::list({"a", " b", "", "c"})},
        {"url", "a?b=1&c=2&d"}, {"later", "2"}, {"gone", Value()},
        {"wins", "7"},          {"blank", ""},  {"blankNumber", 1},
        {"fps", true}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(Config::get(key), value) << key;
    // NaN is unequal to itself, so it can't be part of the comparison above.
    EXPECT_TRUE(std::isnan(Config::get("bad").toNumber()));
}

TEST_F(ConfigTest, GoesOnPastBadFilesAndReadsANameWithAComma)
{
    launchWith(Value::map({{"xmlPath", "file://" + dataDir.path()}}));
    dataDir.write("cut.xml", "<system><cut>1</cut>");
    dataDir.write("a,b.xml", "<system><comma>1</comma></system>");
    // The first file is cut short and the second doesn't exist. The third is one name, which must
    // not be split at its comma.
    load({"cut.xml", "missing.xml", "a,b.xml"});
    step(5);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Config::get("comma"), "1");
    EXPECT_FALSE(Config::get("cut").isSet());
    EXPECT_TRUE(log.contains("missing.xml; going on"));
    EXPECT_TRUE(log.contains("ConfigLoader::description xml not well-formed"));
}

TEST_F(ConfigTest, AComponentSendsItsTimelineOnWhateverBecomesOfItsFile)
{
    runtime().assets().put("good.xml", "<system><read>1</read></system>");
    runtime().assets().put("cut.xml", "<system>");
    for (const std::string name : {"good", "cut", "missing"}) {
        // The component sits on frame 2 and has to send its host to the label on frame 7 and leave
        // it stopped there, whether its file is read, is malformed or can't be found.
        loadSymbols(fmt::format(R"(<symbol class="{0}" frames="9"><label name="on" frame="7"/>
            <clip class="ConfigLoader" from="2" to="2"><param name="config" value="{0}.xml"/><param name="label" value="on"/></clip>
            </symbol>)",
                                name));
        const auto host = show<MovieClip>(name);
        step(5);
        EXPECT_EQ(host->currentFrame(), 7) << name;
        EXPECT_FALSE(host->isPlaying());
    }
    EXPECT_EQ(Config::get("read"), "1");
}

TEST_F(ConfigTest, EachBuildReadsItsShippedFileAndTheDescriptor)
{
    const std::tuple<DeviceKind, const char*, const char*> builds[] = {
        {DeviceKind::Android, "config/config_android.xml", "air.net.tarvik.glisk"},
        {DeviceKind::Ios, "config/config_ios.xml", "net.tarvik.glisk"},
        {DeviceKind::BlackBerry, "config/config_blackberry.xml", "air.net.tarvik.glisk"},
        {DeviceKind::Desktop, "config/config.xml", "net.tarvik.glisk"},
    };
    std::set<std::string> keys;
    for (const auto& [device, file, bundleID] : builds) {
        settings.device = DeviceFacts::of(device);
        // The device is read at the start, so each build needs a restart after the setting.
        restart();
        // The shipped file is registered under the common name, which lets the same load call
        // serve each build.
        VornLoader::loadXML("config.xml", file);
        load({"config.xml"});
        EXPECT_EQ(Config::fields().version, "3.0.2");
        EXPECT_EQ(Config::fields().bundleID, bundleID);
        EXPECT_EQ(Config::fields().languages.size(), 5u);
        EXPECT_TRUE(
            Config::get("share_fb_url").toString().ends_with("?unique=#unique#&lang=#lang#&title=#game#"));
        // One key signs the statistics and the server calls in every edition; the local server reads it too.
        const std::string key = Config::get("secureKey").toString();
        EXPECT_EQ(key.size(), 19u);
        EXPECT_TRUE(std::ranges::all_of(key, [](char c) { return c >= 'a' && c <= 'z'; })) << file;
        keys.insert(key);
    }
    // The set has gathered the key of each build, so a size of 1 means that they all agree.
    EXPECT_EQ(keys.size(), 1u);
}

} // namespace
} // namespace glisk
