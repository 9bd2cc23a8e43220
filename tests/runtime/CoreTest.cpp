#include "runtime/core/Error.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/io/Transfer.hpp"
#include "runtime/io/XmlDocument.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "runtime/time/Timer.hpp"
#include "runtime/time/Tween.hpp"
#include "runtime/time/TweenTimeline.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace glisk {
namespace {

TEST(NumbersTest, ConversionsCutWrapAndPrintShortest)
{
    for (const auto& [real, whole] :
         {std::pair{-2.9, -2}, {4294967297.5, 1}, {2147483648.0, INT32_MIN}, {NAN, 0}, {1e300, 0}})
        EXPECT_EQ(toInt(real), whole) << real;
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
    for (const auto& [real, text] :
         {std::pair{0.1, "0.1"}, {-0.0, "0"}, {1e15, "1000000000000000"}, {1e21, "1e+21"}, {1e-7, "1e-7"}})
        EXPECT_EQ(numberToString(real), text);
    for (const auto& [text, real] : {std::pair{" -1.5e2 ", -150.0}, {"", 0}, {"0xFF", 255}, {"+.5", 0.5}})
        EXPECT_EQ(parseNumber(text), real) << text;
    for (const char* text : {"1x", "inf", "--1", "1 2", "-", "0x"})
        EXPECT_TRUE(std::isnan(parseNumber(text))) << text;
}

TEST(TextTest, CountsCutsAndCapitalisesByCharacter)
{
    EXPECT_EQ(text::length("é360°"), 5U);
    EXPECT_EQ(text::substring("é360°", 3, 2), "0°");
    EXPECT_EQ(text::substring("é", 4), "");
    EXPECT_EQ(text::upper("crédits\xFF"), "CRÉDITS\uFFFD");
}

TEST(ValueTest, ReadsForgivinglyAndCopiesDeeply)
{
    Value record = Value::map({{"b", "12"}, {"a", Value::list({1, true})}});
    const Value copy = record;
    record.slot("a").push(Value());
    EXPECT_EQ(copy["a"].toString(), "1,true");
    EXPECT_EQ(copy["b"].toInt(), 12);
    EXPECT_FALSE(copy["b"]["missing"].item(3).toBool());
    EXPECT_EQ(copy.entries().front().first, "b");
    EXPECT_EQ(copy, Value::map({{"a", Value::list({1, true})}, {"b", "12"}}));
    EXPECT_NE(copy, record);
}

TEST(OutsideServicesTest, KeepsTheLatestThousandCallsUntilTakenOrToldNotTo)
{
    OutsideServices services;
    for (int call = 0; call < 1002; ++call)
        services.record("push", "register", Value::list({call}));
    const auto calls = services.takeCalls();
    ASSERT_EQ(calls.size(), 1000U);
    EXPECT_EQ(calls.front().args.item(0).toInt(), 2);
    EXPECT_TRUE(services.takeCalls().empty());

    services.record("push", "register");
    services.stopKeepingCalls();
    services.record("push", "register");
    EXPECT_TRUE(services.takeCalls().empty());
}

TEST(XmlDocumentTest, ToleratesABareAmpersandButExpandsNothingAndRefusesTheRest)
{
    const auto document = XmlDocument::parse(R"(<!DOCTYPE a [<!ENTITY e "x">]><a>b & c &e; &lt;</a>)");
    EXPECT_STREQ(document->root().child_value(), "b & c &e; <");
    EXPECT_FALSE(XmlDocument::parse("<?xml version=\"1.0\"?>\n")->root());

    const std::string deep = text::replaceAll(std::string(200, 'o') + std::string(200, 'c'), "o", "<a>");
    for (const std::string& bad : std::vector<std::string>{
             "<a>", "words", "<a/><b/>", "<a/>x", std::string(9, '\0'), text::replaceAll(deep, "c", "</a>")})
        EXPECT_THROW(XmlDocument::parse(bad), Error) << bad;
}

using TimeTest = RuntimeTest;

TEST_F(TimeTest, TimersKeepTheirRhythmAndEndWithTheirListeners)
{
    int ticks = 0;
    int once = 0;
    auto owner = make<Object>();
    auto timer = make<Timer>(100);
    const Weak<Timer> watched = timer;
    timer->addEventListener(Timer::TIMER, {owner.get(), [&ticks] { ++ticks; }});
    std::exchange(timer, nullptr)->start();
    Timer::after(0, {nullptr, [&once] { ++once; }});
    step(25);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(once, 1);
    owner.reset();
    step();
    EXPECT_TRUE(watched.expired());
}

TEST_F(TimeTest, ATimelineRunsTweensInTurnFromWhereTheValueStands)
{
    const auto sprite = make<Sprite>();
    const auto slide = [&sprite](double x, Ease curve) {
        auto tween = make<Tween>(0.4, curve);
        tween->to(*sprite, Property::X, x);
        return tween;
    };
    int calls = 0;
    const auto timeline = make<TweenTimeline>();
    timeline->append(slide(100, Ease::ElasticOut));
    timeline->append(slide(0, Ease::Linear), 0.2);
    timeline->appendCallback([&calls] { ++calls; });
    timeline->play();

    step(2);
    EXPECT_GT(sprite->x(), 100);
    step(18);
    EXPECT_NEAR(sprite->x(), 50, 1e-6);
    step(5);
    EXPECT_EQ(sprite->x(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(TimeTest, AFrameRunsItsPartsInOneOrderAndReachesObjectsOffTheTree)
{
    loadSymbols(R"(<symbol class="S" frames="2"/>)");
    const auto clip = runtime().classes().create<MovieClip>("S");
    step();
    std::vector<std::string> order;
    const auto say = [&order, &clip](const char* part) {
        return [&order, &clip, part] { order.push_back(fmt::format("{} {}", part, clip->currentFrame())); };
    };
    runtime().assets().put("a.txt", "a");
    Transfer::start({"a.txt"}, [say](const Response&) { say("transfer")(); });
    runtime().post(say("task"));
    Timer::after(0, {nullptr, say("timer")});
    const auto tween = make<Tween>(1);
    tween->to([] { return 0.0; }, [say](double value) { value > 0 ? say("tween")() : void(); }, 1);
    tween->play();
    const Listener frame(nullptr, say("frame"));
    clip->addEventListener(Event::ENTER_FRAME, frame);
    clip->setFrameScript(2, say("script"));

    step();
    tween->kill();
    clip->removeEventListener(Event::ENTER_FRAME, frame);
    step(2);
    EXPECT_THAT(order, testing::ElementsAre("transfer 1", "task 1", "timer 1", "tween 1", "frame 2",
                                            "script 2", "script 2"));

    // The tick holds its object, which may drop the last reference to itself.
    auto ticker = make<Sprite>();
    const Weak<Sprite> watched = ticker;
    Sprite* self = ticker.get();
    ticker->addEventListener(Event::ENTER_FRAME, {self, [&ticker, self] {
                                                      ticker.reset();
                                                      self->setX(self->x() + 1);
                                                  }});
    step(2);
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace glisk
