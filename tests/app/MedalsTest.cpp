/*
 * Follows medals from the statistic that wins them to the toast, the save file, the panel and the
 * shared post. Some tests play real jumps through RunPlayer, others raise a statistic directly
 * with updateStat(). Calling startToMenu() a second time stands for a restart, so what is found
 * afterwards has to come from the save. Toast timing is counted in frames, about a hundred for
 * each toast.
 */
#include "app/BrowserTest.hpp"
#include "drive/RunPlayer.hpp"
#include "framework/shell/MobileSaveMgr.hpp"
#include "framework/system/Config.hpp"
#include "framework/tools/SoundGroup.hpp"
#include "framework/tools/SoundManager.hpp"
#include "game/lvld/Figures.hpp"
#include "game/lvld/Figures_hitFig.hpp"
#include "runtime/audio/Mixer.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/io/Storage.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/achievements/MetasMgr.hpp"
#include "services/viral/VeskaStreamMgr.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace glisk {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* TOAST = "VeskaGUIAchievementPopUpInstance";
constexpr const char* PANEL = "VeskaGUIAchievementsPanelInstance";
constexpr const char* WON_CARD = "VeskaGUIAchievementWonPanelInfosInstance";

class MedalsTest : public AppTest
{
protected:
    void openPanel()
    {
        click("btnMedals");
        waitFor("exit_btn");
    }

    /// Runs frames with the audio device attached, and tells whether anything but the music was heard.
    bool hearsAnEffect(int frames)
    {
        // Music would pass the loudness threshold by itself, so its group is silenced first.
        // Nothing here turns it up again.
        SoundManager::getInstance()->getGroup("musics")->setVolume(0);
        Mixer& mixer = runtime().state<Mixer>();
        mixer.setDeviceAttached(true);
        std::vector<float> samples(2 * Mixer::toSamples(Runtime::FRAME_MILLIS));
        bool heard = false;
        for (int frame = 0; frame < frames; ++frame) {
            step();
            // One frame's worth of sound is mixed after each step, which keeps the audio in time
            // with the animation. The loop does not stop at the first sound, so the caller can
            // count on exactly that many frames having passed.
            mixer.mix(samples);
            heard |= std::ranges::any_of(samples, [](float sample) { return std::abs(sample) > 0.01F; });
        }
        return heard;
    }

    // Looked up at each call instead of being kept, so a test that launches twice does not hold on
    // to the first launch's manager.
    static MetasMgr& metas() { return *VeskaLoader::getInstance().metasMgr; }
};

TEST_F(MedalsTest, ThreeCrashesWinAMedalThatSurvivesARestart)
{
    startToMenu();
    click("btnPlay");
    RunPlayer(*app, RunPlayer::Style::Perfect, 3).playJumps();
    RunPlayer crasher(*app, RunPlayer::Style::Crash, 2);
    crasher.playJumps(2);
    EXPECT_FALSE(shown(TOAST));
    crasher.playJumps();

    const auto toast = waitFor(TOAST, 2);
    const Rect screen{0, 0, 1280, 800};
    // The result is dropped on purpose: a sound still fading from the crash may fall into these
    // two frames. The next 20 must be silent while the toast waits beyond the right edge, and the
    // effect comes as it slides in.
    hearsAnEffect(2);
    EXPECT_FALSE(hearsAnEffect(20));
    EXPECT_GT(Harness::screenBounds(*toast).x, screen.width);
    EXPECT_TRUE(hearsAnEffect(35));
    EXPECT_EQ(textOf(TOAST), "Snow Eater");
    const Rect resting = Harness::screenBounds(*toast);
    EXPECT_TRUE(screen.contains(resting));
    EXPECT_FALSE(isReachable(*toast));
    waitUntilGone(TOAST, 46);

    startToMenu();
    openPanel();
    EXPECT_FALSE(shown(TOAST));
    EXPECT_THAT(textOf(WON_CARD), HasSubstr("Snow Eater"));
    EXPECT_FALSE(shown("btnPublish") || shown("mcZotsBanner") || shown("meter"));
    click("next_mc");
    click("next_mc");
    EXPECT_THAT(textOf(PANEL), HasSubstr("Do 200 tricks in total.\n1%"));
    // The bar's width follows the percentage in the text: 1% gives a scale of 1 / 100 = 0.01.
    EXPECT_DOUBLE_EQ(shown("meter/bar")->scaleX(), 0.01);
}

TEST_F(MedalsTest, AHandEditedSaveStartsFromZero)
{
    startToMenu();
    metas().updateStat("tricks", 150);
    Storage& storage = runtime().state<Storage>();
    const std::string saved = storage.read(MobileSaveMgr::SAVE_FILE).value();
    EXPECT_THAT(saved, Not(HasSubstr(Config::get("secureKey").toString())));
    // Only the number changes, from 150 to 9150, and the rest of the file stays as the game wrote
    // it.
    storage.write(MobileSaveMgr::SAVE_FILE, text::replaceAll(saved, "<tricks>150", "<tricks>9150"));

    startToMenu();
    EXPECT_EQ(metas().getStat("tricks")->getSumValue(), 0);
    // The edited save is dropped as a whole, not just the changed figure, so this launch counts as
    // the first one.
    EXPECT_EQ(metas().getStat("games_loaded")->getSumValue(), 1);
    EXPECT_FALSE(log.contains(Config::get("secureKey").toString()));
}

TEST_F(MedalsTest, ToastsTakeTurnsOfFourSeconds)
{
    startToMenu();
    metas().updateStat("tricks_per_ramp", 6);
    // One update wins two medals, which are shown one after the other. The first is still up at
    // frame 98, the second at 98 + 4 = 102 and at 198, and it is gone by 203, so each has about
    // 100 frames.
    step(98);
    EXPECT_EQ(textOf(TOAST), "Combo");
    step(4);
    EXPECT_EQ(textOf(TOAST), "Lightning");
    step(96);
    EXPECT_TRUE(shown(TOAST));
    waitUntilGone(TOAST, 5);
}

TEST_F(MedalsTest, TheToastRestsClearOfEveryDot)
{
    constexpr double DOT_RADIUS = 20 * 1.6;
    startToMenu();
    click("btnPlay");
    RunPlayer(*app, RunPlayer::Style::Idle).playToTakeOff();
    const auto figures = as<Figures>(Harness::find("_Figures"));
    ASSERT_TRUE(figures);
    // Plain points are collected from each trick's chain, because the figures belong to this
    // launch and the toast is measured in the next one.
    std::vector<Point> dots;
    for (const Trick& trick : Figures::tricks) {
        figures->showChain(trick);
        for (int index = 0; index < figures->nbHit(); ++index)
            dots.push_back(figures->dot(index)->localToGlobal({}));
    }

    startToMenu();
    metas().updateStat("falling_serie", 3);
    step(60);
    for (const char* part : {"mcPic", "mcPlate"}) {
        const Rect box = Harness::find(part, shown(TOAST).get())->globalBounds();
        for (const Point dot : dots) {
            // Clamping the dot to the box gives the box's nearest point, and hypot() the distance
            // to it. With a box from 100 to 200, a dot at 230 gives 230 - 200 = 30 on that axis. A
            // dot inside the box gives 0 on both axes and fails.
            const double dx = dot.x - std::clamp(dot.x, box.x, box.x + box.width);
            const double dy = dot.y - std::clamp(dot.y, box.y, box.y + box.height);
            EXPECT_GE(std::hypot(dx, dy), DOT_RADIUS) << part << " at " << dot.x << ", " << dot.y;
        }
    }
}

TEST_F(MedalsTest, ThePanelPagesThroughEveryMedalInEveryLanguage)
{
    for (const char* language : {"en", "fr", "de", "es", "pt"}) {
        options.language = language;
        startToMenu();
        openPanel();
        EXPECT_FALSE(isReachable(*shown("prev_mc")));
        const AchievementList& medals = metas().getListAchievements();
        ASSERT_EQ(medals.size(), 18U);
        for (std::size_t index = 0; index < medals.size(); ++index) {
            // Four medals fill a page, so next is clicked at 4, 8, 12 and 16. The 18 medals take
            // five pages, the last one holding only numbers 16 and 17.
            if (index > 0 && index % 4 == 0)
                click("next_mc");
            const VeskaAchievement& medal = *medals[index];
            EXPECT_TRUE(medal.getPicture() && !medal.title().empty() && !medal.description().empty());
            EXPECT_TRUE(metas().isExistingStat(medal.getConditions().at(0).statId())) << medal.id();
            EXPECT_THAT(textOf(PANEL), HasSubstr(medal.title() + "\n" + medal.description()));
        }
        // Number 15 closes the fourth page. Its absence shows that the page was replaced and not
        // added to.
        EXPECT_THAT(textOf(PANEL), Not(HasSubstr(medals[15]->description())));
        EXPECT_FALSE(isReachable(*shown("next_mc")));
        click("prev_mc");
        EXPECT_EQ(textOf("txtPage"), "4 / 5");
        click("exit_btn");
        waitUntilGone(PANEL);
    }
}

using BrowserMedalsTest = BrowserTest;

TEST_F(BrowserMedalsTest, TheToastCreditsTheRewardAndTheCardOffersToShare)
{
    startToMenu();
    const int zots = profile().zots();
    VeskaLoader::getInstance().metasMgr->updateStat("falling_serie", 3);
    step(23);
    // The toast is still on its way in at this point, and the reward must not be credited yet. The
    // 5 zots are there once the toast is gone.
    EXPECT_EQ(profile().zots(), zots);
    waitUntilGone(TOAST);
    EXPECT_EQ(profile().zots(), zots + 5);

    click("btnMedals");
    EXPECT_EQ(textOf("mcZotsBanner"), "5");
    click("btnPublish");
    EXPECT_TRUE(log.contains("addFacebookPostDialog:STREAM_SEQ_3_FALLS"));
}

TEST_F(BrowserMedalsTest, APostNamesThePlayerAndTheMedal)
{
    startToMenu();
    const auto post =
        VeskaStreamMgr::getInstance().createStreamFB("STREAM_LEVEL10", Value::map({{"title", "Summit"}}));
    EXPECT_EQ(post->getAttachmentTitle(), "Ada won the medal “Summit” in Glisk!");
}

TEST_F(MedalsTest, StatisticsCountBeforeThereIsAProfile)
{
    startToMenu();
    // The flag is set when the launch is already over, so no step of the launch can have acted on
    // it. The statistic must still count and complete its medal.
    Config::set("FBApp", true);
    metas().updateStat("trick_swim", 1);
    waitUntilGone(TOAST);
    EXPECT_EQ(metas().getCompletion("TRICK_SWIM"), 100);
}

} // namespace
} // namespace glisk
