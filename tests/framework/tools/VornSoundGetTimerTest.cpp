/*
 * Tests sounds that follow a master's loop and hand over to one another at exact times. SetUp
 * loads two sounds from the same file, so _a and _b are identical sample for sample, plus the
 * different _intro. The tests start or queue sounds, let frames of 40 ms pass and then compare
 * positions or the mixed output with joined slices of the decoded files. Position checks allow
 * 0.05 ms.
 */
#include "framework/loader/VornLoader.hpp"
#include "framework/tools/SoundManagerGetTimer.hpp"
#include "support/AudioTest.hpp"
#include "support/Fixtures.hpp"

namespace glisk {
namespace {

class VornSoundGetTimerTest : public AudioTest
{
protected:
    static constexpr int ENDLESS = VornSound::ENDLESS_LOOPS;
    /// The length of the sounds _a and _b.
    static constexpr double CYCLE = 1900;

    void SetUp() override
    {
        AudioTest::SetUp();
        runtime().assets().put("loops.symbols", R"(<library>
            <sound class="Sound_a" src="sounds/achievement.ogg"/>
            <sound class="Sound_b" src="sounds/achievement.ogg"/></library>)");
        // The absent entry is passed over without harm to its neighbours. The bare section names
        // no library, and a request for it fails.
        VornLoader::setContent("sound.xml", R"(<sounds>
            <files>
              <loops hifi="loops.symbols"><general>
                <_a volume="100"/> <_absent/> <_b volume="100"/> <_intro volume="100"/>
              </general></loops>
              <bare/>
            </files>
            <groups><general volume="100"/></groups></sounds>)");
        manager = make<SoundManagerGetTimer>();
        manager->setComponentInspectorSetting(false);
        manager->addSoundFiles({"loops"});
        // The library arrives over several frames, so the sounds can be fetched only after these
        // steps.
        step(3);
        a = manager->getSound("_a");
        b = manager->getSound("_b");
        other = manager->getSound("_intro");
        ASSERT_TRUE(a && b && other);
        cycle = decode("achievement");
    }

    Ref<SoundManagerGetTimer> manager;
    Ref<VornSoundGetTimer> a;
    Ref<VornSoundGetTimer> b;
    Ref<VornSoundGetTimer> other;
    Samples cycle;
};

TEST_F(VornSoundGetTimerTest, StartsAtItsMastersPlaceInTheCycle)
{
    const struct
    {
        double masterAt;
        bool synched;
        double startsAt;
        double masterThen;
    } cases[] = {
        {CYCLE + 2, true, 0, CYCLE + 2}, {CYCLE - 3, true, 0, CYCLE}, {CYCLE + 800, false, 800, CYCLE + 800}};

    for (const auto& each : cases) {
        SCOPED_TRACE(each.masterAt);
        manager->stopAllSounds();
        other->play(each.masterAt);
        b->play(0, ENDLESS, -1, other.get());
        EXPECT_EQ(b->isSynched(), each.synched);
        EXPECT_EQ(other->isAnyPrioSynch(), !each.synched);
        EXPECT_NEAR(b->getNativePosition(), each.startsAt, 0.05);
        EXPECT_NEAR(other->getNativePosition(), each.masterThen, 0.05);
    }
}

TEST_F(VornSoundGetTimerTest, AFollowerIsHeardInStepBeforeDuringAndAfterItsRestart)
{
    a->play(0, ENDLESS);
    listen(20);
    b->play(0, ENDLESS, -1, a.get());
    // 44 frames make 1760 ms, still short of the master's wrap at 1900 where the follower
    // restarts. The next 36 frames pass it.
    listen(24);
    EXPECT_FALSE(b->isSynched());
    listen(36);

    EXPECT_TRUE(b->isSynched());
    EXPECT_FALSE(a->isAnyPrioSynch());
    // Two identical sounds in step add up to twice the samples; a shift of the follower would
    // break the match.
    EXPECT_LT(difference(slice(heard, 800, 3200), slice(joined(cycle, cycle), 800, 3200), 2), SAME);
}

TEST_F(VornSoundGetTimerTest, HandsOverOnTheExactSampleOfTheCue)
{
    const struct
    {
        double cuePoint;
        // The request comes after 18 frames, at 720 ms, and takes the next multiple of the cue
        // point: 2 x 510 = 1020 or 3 x 333 = 999. With -1 or 0 the cue is the end of the cycle.
        int loops;
        double cue;
    } cases[] = {
        {510, ENDLESS, 1020}, {333, ENDLESS, 999}, {-1, ENDLESS, CYCLE}, {0, ENDLESS, CYCLE}, {-1, 1, CYCLE}};

    const Samples next = decode("intro");
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.cuePoint << " with loops " << each.loops);
        int mixes = 0;
        other->onMix = [&] { ++mixes; };
        heard.clear();
        a->play(0, each.loops);
        listen(18);
        a->mix("_intro", each.cuePoint);
        listen(42);

        EXPECT_EQ(mixes, 1);
        EXPECT_LT(difference(heard, slice(joined(slice(cycle, 0, each.cue), next), 0, 2400)), SAME);
        // The stopped sounds get one frame to die away, and the next round clears what was heard
        // of it.
        manager->stopAllSounds();
        listen(1);
    }
}

TEST_F(VornSoundGetTimerTest, QueuedHandOversWaitTheirTurn)
{
    other->play();
    // At 1200 ms _a stands at 1200 and not at 900, so it took over _intro's place at 300 instead
    // of starting from zero. The second entry waits for 1500, which puts _b at 100 after 1600 ms.
    other->mixOnce("_a", 300, true, 0, false);
    other->mixOnce("_b", 1500);
    listen(30);
    EXPECT_NEAR(a->getNativePosition(), 1200, 0.05);
    EXPECT_FALSE(b->isPlaying());
    listen(10);
    EXPECT_NEAR(b->getNativePosition(), 100, 0.05);
    EXPECT_FALSE(other->isPlaying());
    listen(50);
    EXPECT_EQ(manager->getNbSounds(), 0);
}

TEST_F(VornSoundGetTimerTest, AHandOverByVolumeBetweenEqualLoopsCannotBeHeard)
{
    a->play(0, ENDLESS);
    // The follower runs along at volume 0, so the later exchange of volumes needs no new start.
    b->play(0, ENDLESS, 0, a.get());
    a->mixWithVolume("_b", 450);
    listen(25);
    EXPECT_EQ(a->getVolume(), 0);
    EXPECT_EQ(b->getVolume(), 100);
    // The two volumes must add up to one throughout the exchange, or the sum would differ from a
    // single loop.
    EXPECT_LT(difference(heard, slice(cycle, 0, 1000)), SAME);

    // This one is not in step, and is started at the place that the silent loop has reached.
    b->mixWithVolume("_intro", 1250);
    listen(15);
    EXPECT_LT(difference(slice(heard, 1260, 1600), slice(decode("intro"), 1260, 1600)), SAME);
}

TEST_F(VornSoundGetTimerTest, AStopSetsOffAQueuedHandOverUnlessTheQueuesAreEmptied)
{
    // The emptied case has to come first, since the other one leaves _b playing and would spoil
    // the check for silence.
    for (const bool emptied : {true, false}) {
        a->play(0, ENDLESS);
        a->mix("_b");
        listen(2);
        if (emptied)
            manager->emptyAllMixes();
        a->stop();
        listen(1);
        EXPECT_EQ(b->isPlaying(), !emptied);
    }
}

TEST_F(VornSoundGetTimerTest, ASoundOfNoLengthAndNoDeviceHoldNothingUp)
{
    mixer().setDeviceAttached(false);
    runtime().assets().put("empty.ogg", readFixture("empty.ogg"));
    const auto empty = make<VornSoundGetTimer>(make<Sound>("Empty", runtime().assets().get("empty.ogg")));
    ASSERT_EQ(empty->duration, 0);

    a->play(700, ENDLESS);
    // Endless loops of a sound without length could never run out, so it has to end by itself and
    // pass on to _intro.
    empty->play(0, ENDLESS, -1, a.get());
    empty->mix("_intro", 0);
    b->play(0, ENDLESS, -1, a.get());
    // Without a device no output can be compared, so frames are stepped and positions are read
    // instead.
    step(40);

    EXPECT_FALSE(empty->isPlaying());
    EXPECT_TRUE(other->isPlaying());
    EXPECT_TRUE(b->isSynched());
    EXPECT_DOUBLE_EQ(b->getNativePosition(), a->getNativePosition());
}

TEST_F(VornSoundGetTimerTest, TheManagerIgnoresVolumesAndAbandonsARequestWithoutALibrary)
{
    manager->setVolumeGen(0);
    // In contrast to the plain manager, a general volume of 0 leaves the group at 100.
    EXPECT_EQ(manager->getGroup("general")->getVolume(), 100);

    std::string events;
    for (const EventType type : {SoundManagerEvent::ERROR, SoundManagerEvent::COMPLETE})
        manager->addEventListener(type, {nullptr, [&](const Event& event) { events += event.type(); }});
    manager->addSoundFiles({"loops", "bare"});
    step(3);
    // The types are appended to one string, so this also proves that no completion followed.
    EXPECT_EQ(events, "error");
    // The abandoned request has not rebuilt the sounds registered earlier.
    EXPECT_EQ(manager->getSound("_a"), a);
}

} // namespace
} // namespace glisk
