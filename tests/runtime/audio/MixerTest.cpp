/*
 * Pulls mixed audio out of the mixer by hand and compares it with the decoded sounds. Most tests
 * alternate between pulling some milliseconds and changing a channel, then cut the recorded output
 * at known times and measure how far it is from what was expected. Samples are interleaved, left
 * before right. One test detaches the device and lets frames alone move time, and the last mixes
 * on a second thread while the main thread steps.
 */
#include "runtime/core/Error.hpp"
#include "support/AudioTest.hpp"
#include "support/Fixtures.hpp"

#include <numbers>
#include <thread>

namespace glisk {
namespace {

using MixerTest = AudioTest;

// Length of one pass of Sound_btn1, from which the loop times below follow.
constexpr double TICK_MILLIS = 90;

TEST_F(MixerTest, StartsAtTheOffsetAndLoopsWithoutAGap)
{
    const Samples tick = decode("btn1");
    const auto channel = asset("Sound_btn1")->play(10, 3);

    pull(100);
    // 10 + 100 = 110 ms is one pass of 90 and 20 ms into the next.
    EXPECT_DOUBLE_EQ(channel->position(), 20);
    pull(200);

    // The offset shortens only the first of the three passes: 80 + 90 + 90 = 260 ms, and silence
    // after that.
    const Samples expected = joined(joined(slice(tick, 10, TICK_MILLIS), tick), tick);
    EXPECT_LT(difference(slice(heard, 0, 260), expected), SAME);
    EXPECT_EQ(peak(slice(heard, 260, 300)), 0);
}

TEST_F(MixerTest, RoutesEachSideByItsLevels)
{
    const Samples source = slice(decode("achievement"), 0, 200);
    asset("Sound_achievement")->play(0, 0, {0.5, 0.1, 0.2, 0.4, 0.8});
    pull(200);

    Samples expected;
    for (std::size_t i = 0; i < source.size(); i += 2) {
        // The levels after the volume are left to left, left to right, right to left and right to
        // right. The volume of 0.5 is left out here and handed to difference() below.
        expected.push_back(0.1F * source[i] + 0.4F * source[i + 1]);
        expected.push_back(0.2F * source[i] + 0.8F * source[i + 1]);
    }
    EXPECT_LT(difference(heard, expected, 0.5), SAME);
}

TEST_F(MixerTest, MutesAndStopsWithoutAClickAndKeepsItsPlaceWhileMuted)
{
    const Samples music = decode("intro");
    const auto channel = asset("Sound_intro")->play();
    channel->addEventListener(SoundChannel::SOUND_COMPLETE,
                              {nullptr, [] { ADD_FAILURE() << "it was stopped"; }});

    pull(100);
    channel->setSoundTransform({.volume = 0});
    pull(900);
    channel->setSoundTransform({.volume = 1});
    pull(100);
    channel->stop();
    listen(200);

    for (const double change : {100, 1100})
        EXPECT_LT(difference(slice(heard, change, change + 0.1), slice(music, change, change + 0.1)), 0.01);
    EXPECT_EQ(peak(slice(heard, 105, 1000)), 0);
    // The music is heard at 1005 ms as if never muted, so its position moved on during the
    // silence.
    EXPECT_LT(difference(slice(heard, 1005, 1100), slice(music, 1005, 1100)), SAME);
    EXPECT_EQ(peak(slice(heard, 1105, 9000)), 0);
    EXPECT_DOUBLE_EQ(channel->position(), 1100);
}

TEST_F(MixerTest, ASoundStartedOnAnEndFollowsOnTheExactSample)
{
    const auto startLoop = [] { asset("Sound_sndIntro")->play(); };
    asset("Sound_intro")->play(6000)->addEventListener(SoundChannel::SOUND_COMPLETE, {nullptr, startLoop});

    // Neither the device's buffers nor a frame that runs late line up with the end.
    for (int frame = 0; frame < 40; ++frame) {
        // 46.4 ms is one uneven buffer length, and frame 17 runs late with 130 ms. Neither may
        // leave a gap or an overlap where the sounds meet.
        pull(frame == 17 ? 130 : 46.4);
        step();
    }

    const Samples expected = joined(slice(decode("intro"), 6000, INFINITY), decode("sndIntro"));
    EXPECT_LT(difference(slice(heard, 0, 1500), slice(expected, 0, 1500)), SAME);
}

TEST_F(MixerTest, SoundsStartedAtOneInstantAreInStepWhateverIsMixedMeanwhile)
{
    const auto sound = asset("Sound_intro");
    const auto first = sound->play();
    pull(100);
    mixer().atOneInstant([&] {
        const double position = first->position();
        pull(20);
        // The position read was 100, but 20 ms were mixed since. The inverted copy cancels the
        // first sound to silence only if it starts where that one is now, exact to the sample.
        sound->play(position, 0, {.volume = -1});
    });
    pull(100);

    EXPECT_LT(peak(slice(heard, 120, 220)), SAME);
}

TEST_F(MixerTest, RefusesAChannelPastTheLimitAndNeverPassesFullScale)
{
    const auto sound = asset("Sound_btn1");
    for (int i = 0; i < Mixer::MAX_CHANNELS; ++i)
        ASSERT_TRUE(sound->play());
    EXPECT_FALSE(sound->play());

    listen(3);
    // The sum of all the channels goes far beyond full scale and must be held at exactly 1.
    EXPECT_EQ(peak(heard), 1);
    EXPECT_TRUE(sound->play());
}

TEST_F(MixerTest, WithoutADeviceKeepsTimeAndRefusesNothing)
{
    mixer().setDeviceAttached(false);
    int ended = 0;
    Ref<SoundChannel> channel;
    for (int i = 0; i < 100; ++i) {
        // Each channel is used at once, so play() may never answer null while there is no device.
        channel = asset("Sound_btn1")->play(0, 2);
        channel->addEventListener(SoundChannel::SOUND_COMPLETE, {nullptr, [&] { ++ended; }});
    }

    step(4);
    EXPECT_EQ(ended, 0);
    // Four frames cover 160 ms, which is 90 + 70. Two passes take 180 ms, so nothing has ended
    // yet.
    EXPECT_DOUBLE_EQ(channel->position(), 70);
    step(10);
    EXPECT_EQ(ended, 100);
    EXPECT_DOUBLE_EQ(channel->position(), TICK_MILLIS);
}

TEST_F(MixerTest, PlaysMonoAtAnotherRateAtItsTruePitch)
{
    runtime().assets().put("tone.ogg", readFixture("mono-22050Hz-441Hz-500ms.ogg"));
    const auto sound = make<Sound>("Tone", runtime().assets().get("tone.ogg"));
    sound->play();
    listen(10);

    Samples expected;
    // At 44,100 samples a second a 441 Hz tone repeats every 100 samples. The mono value is added
    // twice, once for each side.
    for (int i = 0; i < Mixer::toSamples(400); ++i)
        expected.insert(expected.end(), 2,
                        static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * i / 100)));
    EXPECT_DOUBLE_EQ(sound->length(), 500);
    EXPECT_LT(difference(slice(heard, 20, 400), slice(expected, 20, 400)), 0.03);
}

TEST_F(MixerTest, SurvivesBadFilesAndBadNumbers)
{
    EXPECT_THROW(make<Sound>("Junk", "OggS and nothing more"), Error);

    std::string damaged(runtime().assets().get("sounds/intro.ogg"));
    // The start of the file stays intact, so the sound can be made and the damage is met only
    // during playing.
    damaged.replace(20'000, 20'000, 20'000, 'x');
    runtime().assets().put("damaged.ogg", damaged);
    const auto sound = make<Sound>("Damaged", runtime().assets().get("damaged.ogg"));

    int ended = 0;
    // Each odd number serves as both offset and volume, and all five channels must still end
    // exactly once.
    for (const double odd : std::initializer_list<double>{1, -5, 1e30, NAN, INFINITY})
        sound->play(odd, -1, {.volume = odd})->addEventListener(SoundChannel::SOUND_COMPLETE, {nullptr, [&] {
                                                                                                   ++ended;
                                                                                               }});
    listen(175);

    EXPECT_EQ(ended, 5);
    // A NaN sample fails this comparison too, so it also proves that none got into the output.
    EXPECT_TRUE(std::ranges::all_of(heard, [](float sample) { return std::abs(sample) <= 1; }));
}

TEST_F(MixerTest, EndsArriveOnTheMainThreadWhileTheDeviceMixesOnItsOwn)
{
    // The mixer is looked up on the main thread, and the device thread gets only the reference.
    // Leaving the test asks the thread to stop and joins it.
    const std::jthread device([&output = mixer()](const std::stop_token& stop) {
        for (Samples buffer(1024); !stop.stop_requested();
             std::this_thread::sleep_for(std::chrono::microseconds(200)))
            output.mix(buffer);
    });

    const auto mainThread = std::this_thread::get_id();
    const auto sound = asset("Sound_btn1");
    for (int round = 0; round < 10; ++round) {
        std::thread::id endedOn;
        const auto channel = sound->play(0, 4);
        channel->addEventListener(SoundChannel::SOUND_COMPLETE,
                                  {nullptr, [&] { endedOn = std::this_thread::get_id(); }});
        // A default id belongs to no thread, so the loop runs until the listener has stored one.
        // Changing the volume every time makes the main thread touch the channel while the other
        // one mixes it.
        while (endedOn == std::thread::id()) {
            channel->setSoundTransform({.volume = channel->position() / TICK_MILLIS});
            step();
        }
        EXPECT_EQ(endedOn, mainThread);
    }
}

} // namespace
} // namespace glisk
