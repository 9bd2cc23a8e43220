/*
 * Decodes the shipped music and effects and measures their samples, so that a replaced recording
 * that is too loud, too short or badly cut fails here.
 */
#include "support/AudioTest.hpp"

namespace glisk {
namespace {

class ShippedSoundsTest : public AudioTest
{
protected:
    /// The largest move from one sample to the next on the same side.
    static double steepest(const Samples& samples)
    {
        // The two sides alternate in the list, so an offset of two compares a value with the next
        // one on its own side.
        return difference({samples.begin() + 2, samples.end()}, {samples.begin(), samples.end() - 2});
    }

    static Samples last(const Samples& samples, double millis)
    {
        return {samples.end() - 2 * Mixer::toSamples(millis), samples.end()};
    }
};

TEST_F(ShippedSoundsTest, TheMusicLeavesRoomForTheJingleAndLoopsWithoutAJump)
{
    const Samples opening = decode("intro");
    const Samples loop = decode("boucle");

    EXPECT_GE(asset("Sound_boucle")->length(), 30'000);
    EXPECT_GT(peak(loop), 0.4);
    // Peaks add up at worst when music and jingle sound together; a sum below 1 stays within full
    // scale.
    EXPECT_LT(std::max(peak(opening), peak(loop)) + peak(decode("achievement")), 1);

    for (const Samples* before : {&opening, &loop}) {
        // The loop's start follows both the opening's end and its own.
        const double jump = difference(last(*before, 0.02), slice(loop, 0, 0.02));
        EXPECT_LT(jump, 0.02);
        EXPECT_LT(jump, steepest(last(*before, 100)));
    }
}

TEST_F(ShippedSoundsTest, EffectsStartAndEndInSilence)
{
    for (const std::string name : {"btn1", "achievement", "sndIntro"}) {
        SCOPED_TRACE(name);
        const Samples sound = decode(name);
        EXPECT_GT(peak(sound), 0.1);
        EXPECT_LT(peak(sound), 1);
        EXPECT_LT(peak(slice(sound, 0, 0.02)), 0.02);
        EXPECT_LT(peak(last(sound, 1)), 0.001);
    }
}

} // namespace
} // namespace glisk
