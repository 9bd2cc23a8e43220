/*
 * Starts the sound manager from descriptions, either as a component on a host timeline or by hand
 * through start, and checks sounds, events, log lines and the produced samples. In both cases the
 * description must be in the loader before the manager initialises. Requests for sections then
 * register sounds under their ids, some of them after a library has loaded over several frames.
 * The audio tests compare the collected output with decoded files by time in milliseconds, where
 * one listened frame is 40 ms.
 */
#include "framework/tools/SoundManager.hpp"
#include "framework/FrameworkClasses.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/tools/VornSoundDouble.hpp"
#include "runtime/display/MovieClip.hpp"
#include "support/AudioTest.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public AudioTest
{
protected:
    void prepare() override
    {
        AudioTest::prepare();
        defineFrameworkClasses(runtime().classes());
        // Sound_one exists only in this library, so the id _one can be registered only once the
        // library has been loaded.
        runtime().assets().put("one.symbols",
                               R"(<library><sound class="Sound_one" src="sounds/btn1.ogg"/></library>)");
    }

    /// A timeline that stays on frame 2 unless its sound manager sends it on.
    static Ref<MovieClip> showHost(std::string_view todo, std::string_view frame)
    {
        // The clip spans frame 2 alone, the frame where the timeline stops, and the label "next"
        // stands for frame 5.
        loadSymbols(fmt::format(R"(
            <symbol class="Host" frames="9">
              <stop frame="2"/> <label name="next" frame="5"/>
              <clip class="net.tarvik.tools.SoundManager" from="2" to="2">
                <param name="_todo" value="{}"/> <param name="_nframe" value="{}"/>
              </clip>
            </symbol>)",
                                todo, frame));
        return show<MovieClip>("Host");
    }

    Ref<SoundManager> start(std::string_view sections)
    {
        VornLoader::setContent("sound.xml", fmt::format(R"(<sounds><files>{}</files>
            <groups><general volume="100"><fxs volume="50"/><mute/></general></groups></sounds>)",
                                                        sections));
        auto manager = SoundManager::createInstance();
        // Both listeners go on before initManual, so that ON_READY is caught. An event without a
        // description is recorded with a trailing space, as in "ON_READY ".
        for (const EventType type : {SoundManagerEvent::ON_READY, SoundManagerEvent::COMPLETE}) {
            manager->addEventListener(type, {nullptr, [this](const SoundManagerEvent& event) {
                                                 events.push_back(event.type() + " " + event.description);
                                             }});
        }
        manager->initManual("sound.xml");
        return manager;
    }

    std::vector<std::string> events;
};

TEST_F(SoundManagerTest, TheShippedDescriptionLoadsQuietlyAndRunsTheOpeningIntoTheLoop)
{
    VornLoader::loadXML("sound.xml", "config/sound.xml");
    const auto host = showHost("Stop", "next");
    step(2);
    EXPECT_EQ(host->currentFrame(), 5);

    const auto manager = SoundManager::getInstance();
    manager->addSoundFiles({"main"});
    EXPECT_THAT(manager->getSoundsList(), ElementsAre("_boucle", "_btn1", "_intro", "_sndIntro"));
    EXPECT_THAT(log.lines(Log::Level::Warning), IsEmpty());

    // The loop starts from the completion of the opening, which begins at 6000 ms to keep the run
    // short. The expected samples are simply joined, so even a small gap between the two would
    // show.
    const auto startLoop = [] { SoundManager::playSound("_boucle", 0, 99999); };
    SoundManager::playSound("_intro", 6000, 1)
        ->addEventListener(VornSoundEvent::COMPLETE, {nullptr, startLoop});
    listen(50);
    const Samples expected = joined(slice(decode("intro"), 6000, INFINITY), decode("boucle"));
    EXPECT_LT(difference(heard, slice(expected, 0, 2000)), SAME);

    // Silence, sound and silence follow in blocks of 200 ms. Comparisons begin 5 or 10 ms into a
    // block to leave room for the volume ramp. The middle block must match the original timing,
    // which shows that muting does not pause the loop.
    manager->setVolumeGen(0);
    listen(5);
    manager->setVolumeGen();
    listen(5);
    manager->destroy();
    listen(5);
    EXPECT_EQ(peak(slice(heard, 2005, 2200)), 0);
    EXPECT_LT(difference(slice(heard, 2210, 2400), slice(expected, 2210, 2400)), SAME);
    EXPECT_EQ(peak(slice(heard, 2405, 2600)), 0);
    EXPECT_FALSE(SoundManager::getInstance());
}

TEST_F(SoundManagerTest, MovesItsHostAsTheParametersSay)
{
    const struct
    {
        const char* todo;
        const char* frame;
        int reached;
        bool playing;
    } cases[] = {{"Stop", "3", 3, false},
                 {"Play", "next", 5, true},
                 {"null", "next", 2, false},
                 {"Stop", "", 2, false}};

    for (const auto& each : cases) {
        restart();
        VornLoader::loadXML("sound.xml", "config/sound.xml");
        const auto host = showHost(each.todo, each.frame);
        step(2);
        EXPECT_EQ(host->currentFrame(), each.reached) << each.todo;
        EXPECT_EQ(host->isPlaying(), each.playing) << each.todo;
    }
    EXPECT_TRUE(log.contains("initialisez la frame de destination"));
}

TEST_F(SoundManagerTest, AFaultyDescriptionIsLoggedAndTheGameGoesOnWithoutSound)
{
    const std::pair<Value, const char*> cases[] = {{"<sounds><files>", "description xml not well-formed"},
                                                   {"<sounds><groups/></sounds>", "has no groups"},
                                                   {Value(), "sound.xml could not be loaded"}};
    for (const auto& [content, message] : cases) {
        restart();
        // An unset value stores nothing, which makes this the case of a description that cannot be
        // loaded.
        if (content.isSet())
            VornLoader::setContent("sound.xml", content);
        const auto host = showHost("Stop", "next");
        step(5);
        // The host must move on even though initialisation failed, or the game would stay stuck on
        // this frame.
        EXPECT_EQ(host->currentFrame(), 5) << message;
        EXPECT_TRUE(log.contains(message));

        bool complete = false;
        const auto manager = SoundManager::getInstance();
        manager->addEventListener(SoundManagerEvent::COMPLETE, {nullptr, [&] { complete = true; }});
        manager->addSoundFiles({"main"});
        manager->setVolumeGen(0);
        // No step lies between the request and this check: without a usable description,
        // completion is announced within the call.
        EXPECT_TRUE(complete);
        EXPECT_FALSE(SoundManager::playSound("_btn1"));
        EXPECT_TRUE(log.contains("there is no sound _btn1"));
    }
}

TEST_F(SoundManagerTest, BuildsAliasesAndTwoTrackSoundsAndSkipsMissingClasses)
{
    const auto manager = start(R"(<main>
        <fxs><_absent><lost/></_absent> <_btn1 volume="80"><debug volume="20"/></_btn1> <_intro/></fxs>
        <mute><_boucle volume="100" double="true"/></mute>
        <nowhere><_sndIntro volume="60"/></nowhere></main>)");
    // The unknown section adds no sound but still appears in the completion text.
    manager->addSoundFiles({"main", "unknown"});

    EXPECT_THAT(events, ElementsAre("ON_READY ", "complete main,unknown"));
    EXPECT_THAT(manager->getSoundsList(), ElementsAre("_boucle", "_btn1", "_intro", "_sndIntro", "debug"));
    EXPECT_TRUE(as<VornSoundDouble>(manager->getSound("_boucle")));
    // Group times own volume: 0.5 x 0.8 = 0.4 for _btn1 and 0.5 x 0.2 = 0.1 for its alias debug. A
    // missing volume counts as 0, both for _intro and for the mute group, while _sndIntro has no
    // known group and keeps its 0.6.
    const std::pair<const char*, double> volumes[] = {
        {"_btn1", 0.4}, {"debug", 0.1}, {"_intro", 0}, {"_boucle", 0}, {"_sndIntro", 0.6}};
    for (const auto& [id, volume] : volumes)
        EXPECT_DOUBLE_EQ(manager->getSound(id)->play()->soundTransform().volume, volume) << id;

    // The sounds started in the loop above still hold their channels and are part of the 32.
    while (manager->hasFreeChannels())
        SoundManager::playSound("_btn1");
    EXPECT_EQ(manager->getNbSounds(), 32);
}

TEST_F(SoundManagerTest, OverlappingRequestsEachRegisterTheirOwnSections)
{
    const auto manager = start(R"(<slow hifi="absent.symbols" lofi="one.symbols"><fxs><_one/></fxs></slow>
                                  <quick><fxs><_btn1/></fxs></quick>)");
    // No quality is named, and the lofi library is the one used; the absent hifi one is not
    // needed.
    manager->addSoundFiles({"slow"});
    manager->addSoundFiles({"quick"});
    step(5);

    // The quick section has no library to wait for and overtakes the slow one. Each completion
    // names only its own request.
    EXPECT_THAT(events, ElementsAre("ON_READY ", "complete quick", "complete slow"));
    EXPECT_THAT(manager->getSoundsList(), ElementsAre("_btn1", "_one"));

    const auto sound = SoundManager::playSound("_one");
    // Unloading stops the channel in use, forgets the sound and drops the library's content from
    // the loader.
    manager->unloadSoundFiles({"slow"});
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(VornLoader::getContent("one.symbols", "sound").isSet());
    EXPECT_THAT(manager->getSoundsList(), ElementsAre("_btn1"));
    manager->unloadAllSounds();
    EXPECT_THAT(manager->getSoundsList(), IsEmpty());
}

TEST_F(SoundManagerTest, ALibraryThatFailsCostsOnlyItsOwnSounds)
{
    SoundManager::addEmbed("packed.symbols", "one.symbols");
    const auto manager = start(R"(<bad hifi="absent.symbols"><fxs><_btn1/></fxs></bad>
                                  <good><fxs><_one/></fxs></good>)");
    // Gives the section a library that its description lacks; the embed above lets packed.symbols
    // be served by one.symbols.
    manager->updatePathForId("good", "packed.symbols");
    manager->addSoundFiles({"bad", "good"}, "hifi");
    step(5);

    EXPECT_THAT(events, ElementsAre("ON_READY ", "complete bad,good"));
    // The class behind _btn1 is available without a library, as other tests show, but a section
    // whose library failed registers nothing.
    EXPECT_THAT(manager->getSoundsList(), ElementsAre("_one"));
    EXPECT_TRUE(log.contains("absent.symbols; going on"));
}

TEST_F(SoundManagerTest, AReplacedSoundPlaysOnUntilItsGroupStops)
{
    const auto manager = start(R"(<main><fxs><_intro volume="100"/></fxs></main>)");
    manager->addSoundFiles({"main"});
    SoundManager::playSound("_intro");
    // Builds a new _intro under the same id while the channel of the old one runs on.
    // stopAllSounds no longer reaches the old sound, but the group still does.
    manager->addSoundFiles({"main"});
    manager->stopAllSounds();
    listen(5);
    manager->getGroup("general")->stop();
    listen(5);

    // The gain of 0.5 comes from the fxs group.
    EXPECT_LT(difference(slice(heard, 0, 200), slice(decode("intro"), 0, 200), 0.5), SAME);
    EXPECT_EQ(peak(slice(heard, 205, 400)), 0);
}

} // namespace
} // namespace glisk
