/*
 * Checks the small helpers for texts, dates, maps, classes, bound arguments and devices, mostly as
 * tables of inputs and expected answers. The device tests change the settings and then restart the
 * runtime, since the facts about the device are given to it at its start. The date and age tests
 * depend on the test clock, and the inheritance test loads its own symbols first.
 */
#include "framework/gui/GuiTest.hpp"
#include "framework/system/Config.hpp"
#include "framework/templates/NoState.hpp"
#include "framework/utils/Relegate.hpp"
#include "framework/utils/UtilsDate.hpp"
#include "framework/utils/UtilsDevice.hpp"
#include "framework/utils/UtilsObject.hpp"
#include "framework/utils/UtilsString.hpp"
#include "framework/utils/UtilsSystem.hpp"

namespace glisk {

namespace {

using UtilsTest = GuiTest;

TEST_F(UtilsTest, FormatsTexts)
{
    using S = UtilsString;
    // The units differ from call to call: 1500 without a unit is milliseconds, so one second and
    // 50 hundredths, while 83 with "sec" is 1 minute and 23 seconds. Durations are in seconds:
    // 93784 is 86400 + 2 * 3600 + 3 * 60 + 4, hence 1, 2, 3 and 4. A capital M counts all minutes,
    // 62 in 3725 seconds, instead of those left over from the hours. Surplus decimals are cut off,
    // so 3.14959 gives 3.14.
    const std::pair<std::string, std::string_view> cases[] = {
        {S::trim(" \ta b\n"), "a b"},
        {S::trim(" a\nb "), " a\nb "},
        {S::deleteWhitespaces(" a\tb\r\n"), "ab"},
        {S::deleteSpaces(" a\tb "), "a\tb"},
        {S::capitalizeWords("hello WORLD ÉTÉ"), "Hello World été"},
        {S::stringToExponent("1204"), "¹²⁰⁴"},
        {S::toStringContentMultiline("a\"\nb"), "a\\\"\\n\"+\n\"b"},
        {S::roundString(3.14959), "3.14"},
        {S::roundString(12.34, 0), "12."},
        {S::roundString(-5), "0"},
        {S::roundString(0.0009), "0"},
        {S::intToString(150000), "150,000"},
        {S::intToString(150000, ",", 8), "00,150,000"},
        {S::intToString(-123456, " "), "-123 456"},
        {S::timeToString(1500), "0'01\"50"},
        {S::timeToString(83, "sec"), "1'23"},
        {S::timeToString(83, "other"), "0'00"},
        {S::durationToString(3725, "h:m:s", "", " ", true), "01:02:05"},
        {S::durationToString(93784, "dhms", "dhms"), "1d 2h 3m 4s "},
        {S::durationToString(93784), "1234"},
        {S::durationToString(3725, "M:S"), "62:5"},
        {S::durationToString(3725, "s"), "3"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(UtilsTest, CountsWholeDaysAndYears)
{
    constexpr int DAY = 86400;
    // One second more than seven days still counts as seven.
    EXPECT_EQ(UtilsDate::getDaysBetweenTimestamp(2'000'000'000, 2'000'000'000 - 7 * DAY - 1), 7);
    // These dates are in milliseconds, so DAY * 1500 is a day and a half. The second date lies
    // before the first, and -1.5 becomes -2.
    EXPECT_EQ(UtilsDate::getDaysBetweenDates(DAY * 1500, 0, false), -2);

    const std::time_t now = clock.epochMillis() / 1000;
    // The ages expected below need the test clock to stand in month 1, 26 years after 2000. The
    // day is read in local time, so that the birthday falls on today in whatever time zone the
    // tests run.
    const int today = std::localtime(&now)->tm_mday;
    EXPECT_EQ(UtilsSystem::getAge({2000, 1, today}), 26);
    EXPECT_EQ(UtilsSystem::getAge({2000, 1, today + 1}), 25);
    EXPECT_EQ(UtilsSystem::getAge({2000, 2, 1}), 25);
}

TEST_F(UtilsTest, DescribesMaps)
{
    const Value map = Value::map({{"b", 2}, {"a", "one"}});
    // The text keeps the order in which the entries were given, b before a; getKeys sorts by the
    // comparison it is handed.
    EXPECT_EQ(UtilsObject::toString(map), "b : 2\na : one");
    EXPECT_EQ(UtilsObject::toString(Value::map()), "empty");
    EXPECT_THAT(UtilsObject::getKeys(map, std::less()), testing::ElementsAre("a", "b"));
    EXPECT_FALSE(UtilsObject::first(Value::map()).isSet());
    // The code does not identify the object: two calls for the same stage must differ.
    EXPECT_NE(UtilsObject::generateHashCode(stage()), UtilsObject::generateHashCode(stage()));
}

TEST_F(UtilsTest, FollowsInheritanceThroughSymbolsAndCode)
{
    loadSymbols(R"(<symbol class="a.b.Tab" base="UIButtonSelected"/><symbol class="Skin" base="a.b.Tab"/>)");
    const ClassScope& classes = runtime().classes();
    const Class& tab = classes.get("a.b.Tab");
    const Class& skin = classes.get("Skin");
    const Class& button = classes.get("net.tarvik.gui.UIButton");
    const Class& guide = classes.get("net.tarvik.templates.Invisible");

    EXPECT_TRUE(UtilsObject::doesInherits(skin, tab));
    EXPECT_FALSE(UtilsObject::doesInherits(tab, skin));
    EXPECT_FALSE(UtilsObject::doesInherits(button, tab));
    // Skin inherits from both button and tab. The answer is the first match in the order of the
    // list, not the nearest ancestor.
    EXPECT_EQ(UtilsObject::doesInheritsList(skin, {&guide, &button, &tab}), &button);
    EXPECT_TRUE(UtilsObject::doesImplement<NoState>(guide));
    EXPECT_FALSE(UtilsObject::doesImplement<NoState>(skin));
    EXPECT_EQ(UtilsObject::getPackageName(tab) + "|" + UtilsObject::getClassName(tab), "a.b|Tab");
    EXPECT_EQ(UtilsObject::getPackageName(skin) + "|" + UtilsObject::getClassName(skin), "|Skin");
}

TEST_F(UtilsTest, BoundValuesFollowTheCallersArguments)
{
    // The argument of the call, "a", comes first, and the value bound at creation, "b", is added
    // after it.
    Relegate::create([&](const std::string& given, const std::string& bound) { note(given + bound); },
                     "b")("a");
    EXPECT_EQ(takeJournal(), "ab");
}

TEST_F(UtilsTest, TellsDevicesApart)
{
    const std::pair<DeviceKind, std::string_view> kinds[] = {{DeviceKind::Android, "android"},
                                                             {DeviceKind::BlackBerry, "android"},
                                                             {DeviceKind::Ios, "ios"},
                                                             {DeviceKind::Desktop, "desktop"},
                                                             {DeviceKind::Browser, "android"}};
    for (const auto& [kind, expected] : kinds) {
        settings.device = DeviceFacts::of(kind);
        restart();
        EXPECT_EQ(UtilsDevice::isAndroid(), expected == "android");
        EXPECT_EQ(UtilsDevice::isiOS(), expected == "ios");
        EXPECT_EQ(UtilsSystem::isDesktop(), expected == "desktop");
        EXPECT_FALSE(UtilsSystem::isLocal());
        EXPECT_FALSE(UtilsSystem::isHttp());
        // Until the stage is set here, isHttp answers false even for the browser, so the check
        // above must come first.
        Config::fields().stage = &stage();
        EXPECT_EQ(UtilsSystem::isHttp(), kind == DeviceKind::Browser);
    }
}

TEST_F(UtilsTest, FindsTheModelFromTheSystemOrOnADesktopFromTheScreen)
{
    // A model named in the system's text decides alone: iPad9,1 stays unknown although a width of
    // 640 would match a phone. The systems without a model fall back on the width, where 640 and
    // 1136 are known and 800 is not.
    const std::tuple<std::string, int, UtilsDevice::DeviceType> cases[] = {
        {"iPhone OS 6.1 iPhone5,2", 640, UtilsDevice::IPHONE_5},
        {"iPhone OS 6.1 iPad9,1", 640, UtilsDevice::DEVICE_UNKNOWN},
        {"Linux 3.4", 640, UtilsDevice::IPHONE_4},
        {"Windows 7", 1136, UtilsDevice::IPHONE_5},
        {"Mac OS 10.8", 800, UtilsDevice::DEVICE_UNKNOWN}};
    for (const auto& [os, width, type] : cases) {
        settings.device.os = os;
        settings.screenWidth = width;
        restart();
        EXPECT_EQ(UtilsDevice::getDeviceType(), type) << os;
    }
}

} // namespace

} // namespace glisk
