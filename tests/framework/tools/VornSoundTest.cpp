/*
 * Checks a single sound with its volumes, fades, channels and two-track form under a chain of
 * groups. SetUp builds general, main and fxs around the sound, and expectGain produces one frame
 * and compares it with the decoded music at the expected gain. That comparison takes output time
 * as music time, so a sound tested this way has to start at zero together with the output. The
 * events counter is shared by every source that a test counts.
 */
#include "framework/tools/SoundManager.hpp"
#include "framework/tools/VornSoundDouble.hpp"
#include "support/AudioTest.hpp"

namespace glisk {
namespace {

class VornSoundTest : public AudioTest
{
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        manager = SoundManager::createInstance();
        // The result is not kept: the groups enter themselves in the manager, which must therefore
        // exist first and can return fxs a few lines below.
        make<SoundGroup>(
            XmlDocument::parse(
                R"(<general volume="100"><main volume="100"><fxs volume="50"/></main></general>)")
                ->root());
        sound = make<VornSound>(asset("Sound_intro"), XmlDocument::parse(R"(<_intro volume="60"/>)")->root(),
                                manager->getGroup("fxs"));
        music = decode("intro");
    }

    /// Runs a frame's worth of output and compares it, past the ramp, with the music at that gain.
    void expectGain(double gain)
    {
        // Output holds two values per sample time, hence the half. Taken before listen, it marks
        // where the new frame begins.
        const double from = Mixer::toMillis(std::ssize(heard) / 2);
        listen(1);
        EXPECT_LT(difference(slice(heard, from + 10, from + 40), slice(music, from + 10, from + 40), gain),
                  SAME)
            << "gain " << gain << " at " << from << " ms";
    }

    void count(EventDispatcher& source, EventType type)
    {
        source.addEventListener(type, {nullptr, [this] { ++events; }});
    }

    Ref<SoundManager> manager;
    Ref<VornSound> sound;
    Samples music;
    int events = 0;
};

TEST_F(VornSoundTest, IsHeardAtTheProductOfEveryVolumeAboveIt)
{
    sound->play();
    // 0.6 x 0.5 = 0.3 from the sound and fxs. Halving main gives 0.15, and raising the sound to
    // 100 gives 1 x 0.5 x 0.5 = 0.25.
    expectGain(0.3);
    manager->setVolume("main", 50);
    expectGain(0.15);
    sound->setVolume(100);
    expectGain(0.25);
    manager->setVolumeGen(0);
    expectGain(0);
    manager->setVolumeGen(100);
    manager->getGroup("main")->resetVolume();
    expectGain(0.5);

    manager->getGroup("general")->stop();
    expectGain(0);
    // A stop also returns the sound to the volume of its description, undoing the 100 set above.
    EXPECT_EQ(sound->getVolume(), 60);
    EXPECT_EQ(manager->getVolume("fxs"), 50);
}

TEST_F(VornSoundTest, FadesInAndOutByOneStepAFrame)
{
    count(*sound, VornSoundEvent::FADING_COMPLETE);
    sound->fadeIn();
    // Steps of 2 points reach the sound's 60 after 30 frames, starting from silence. The count is
    // checked before each frame, so the event has to fall within the last one.
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(events, 0);
        expectGain(0.5 * 0.02 * frame);
    }
    EXPECT_EQ(events, 1);

    // Begins at 100 instead of 60 and needs 50 frames. Arriving at zero stops the sound and
    // restores its 60.
    sound->fadeOut(2, 0, 100);
    for (int frame = 0; frame < 50; ++frame) {
        EXPECT_TRUE(sound->isPlaying());
        expectGain(0.5 * (1 - 0.02 * frame));
    }
    EXPECT_EQ(events, 2);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(sound->getVolume(), 60);

    sound->fadeOut();
    EXPECT_TRUE(log.contains("fadeOut can't apply to a non playing sound"));
}

TEST_F(VornSoundTest, AGroupFadeReachesItsSoundsAndStopsNothing)
{
    const auto group = manager->getGroup("main");
    count(*group, VornSoundEvent::FADING_COMPLETE);
    sound->play();
    group->fadeOut(25);
    for (const double level : {1.0, 0.75, 0.5, 0.25, 0.0})
        expectGain(0.3 * level);
    // Already at zero, this call only logs and sends no completion, which is why two events are
    // expected at the end.
    group->fadeOut();
    EXPECT_TRUE(log.contains("fadeOut can't apply to a group with volume = 0."));

    group->fadeIn(40);
    // The third step would reach 120 and is held at 100. The music matches its original position,
    // so the sound kept running while silent.
    for (const double level : {0.0, 0.4, 0.8, 1.0, 1.0})
        expectGain(0.3 * level);
    EXPECT_EQ(events, 2);
}

TEST_F(VornSoundTest, AnnouncesAnEndOnceTheChannelIsGoneButNotAStop)
{
    const auto ending = sound->playMgr(6500, 0, 0.2);
    const auto stopped = sound->playMgr(6600);
    // The channel's own 0.2 replaces the sound's 0.6 and is multiplied by the 0.5 of fxs.
    EXPECT_DOUBLE_EQ(ending->getVolume(), 0.1);
    EXPECT_EQ(sound->getVolume(), 60);
    sound->addEventListener(VornSoundEvent::COMPLETE, {nullptr, [&](const VornSoundEvent& event) {
                                                           ++events;
                                                           EXPECT_EQ(event.channel, ending.get());
                                                           // The finished channel must be gone before listeners
                                                           // run, so that one of them may judge the sound's
                                                           // state or start it anew.
                                                           EXPECT_FALSE(sound->isPlaying());
                                                       }});

    sound->stop(stopped.get());
    listen(15);
    EXPECT_EQ(events, 1);
}

TEST_F(VornSoundTest, LimitsItsChannels)
{
    const auto oldest = sound->playMgr();
    count(*oldest, SoundChannelMgrEvent::STOP);
    listen(1);
    // Does nothing while a channel is running.
    sound->startOnce();
    EXPECT_EQ(sound->getNbChannels(), 1);

    sound->playOnNbChannels(2);
    // The limit of two is already reached, so the request is dropped. With true, as below, the
    // oldest channel gives way to the new one.
    sound->playOnNbChannels(2);
    EXPECT_EQ(events, 0);
    sound->playOnNbChannels(2, true);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(sound->getNbChannels(), 2);
}

TEST_F(VornSoundTest, ARefusedChannelCountsAsPlayingUntilAStop)
{
    // Takes every free channel: play returns null once none is left, which ends the loop.
    for (const auto tick = asset("Sound_btn1"); tick->play();) {
    }
    EXPECT_FALSE(sound->play());
    step(10);
    EXPECT_TRUE(sound->isPlaying());
    sound->stop();
    EXPECT_TRUE(sound->play());
}

TEST_F(VornSoundTest, ATwoTrackSoundCrossfadesFromOneSideToTheOther)
{
    const auto tracks = make<VornSoundDouble>(asset("Sound_intro"));
    count(*tracks, VornSoundEvent::SWITCHING_COMPLETE);
    tracks->play();
    // A copy is needed because the lambda overwrites music with the expected mix.
    const Samples stereo = music;
    const auto expectLeftShare = [&](float share) {
        // Both output sides carry the same blend of the left and right track. Only the stretch
        // that the next frame is compared with is rewritten.
        for (std::size_t i = heard.size(); i < heard.size() + 4000; i += 2)
            music[i] = music[i + 1] = share * stereo[i] + (1 - share) * stereo[i + 1];
        expectGain(1);
    };

    // From full left to full right at 5 points a frame takes 20 frames.
    tracks->switchSound(0, 5);
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_EQ(events, 0);
        expectLeftShare(1 - 0.05F * static_cast<float>(frame));
    }
    EXPECT_EQ(events, 1);

    tracks->switchSound(0.5);
    EXPECT_EQ(events, 2);
    expectLeftShare(0.5);

    // A speed that would never arrive switches at once.
    for (const double speed : {0.0, -5.0, double(NAN)}) {
        tracks->switchSound(1, speed);
        tracks->switchSound(0.25, speed);
    }
    // Three speeds with two switches each add six events to the two before.
    EXPECT_EQ(events, 8);
    expectLeftShare(0.25);
}

} // namespace
} // namespace glisk
