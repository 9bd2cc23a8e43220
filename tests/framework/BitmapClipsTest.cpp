/*
 * Plays animated clips from pictures drawn beforehand and compares them with the same art drawn as
 * vectors. A clip's pictures are drawn when it enters the stage, or earlier when generate() or the
 * BitmapGenerator asks for them. They are registered under an id, shared between instances and
 * measured in bits. An id written with a dot or with a double colon reaches the same entry. The
 * generator tests collect progress and completion in one list, so they check the order of the
 * reports as well as their numbers.
 */
#include "framework/FrameworkClasses.hpp"
#include "framework/effects/BitmapGenerator.hpp"
#include "framework/effects/BitmapLarge.hpp"
#include "framework/effects/BitmapMovieClipScaled.hpp"
#include "framework/gui/GUIDispatcher.hpp"
#include "framework/system/Config.hpp"
#include "framework/tools/ABMCPanelMgr.hpp"
#include "framework/tools/DescriptionHolder.hpp"
#include "framework/utils/UtilsMovieClip.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The ball's mcDraw box is 40 by 20 pixels at 32 bits each, so one picture counts 25600 bits.
constexpr std::int64_t FRAME_BITS = 40 * 20 * 32;

// The ball has the same place in frames 2 and 3, which gives two frames that look alike, and then
// moves on to x 21. With a radius of 5 it reaches 26 there, still inside mcDraw, which ends at 30.
// Changing a key or the box changes the counts and sizes expected below.
constexpr std::string_view SYMBOLS = R"(
  <template name="ball">
    <shape name="mcDraw" box="-10 -10 40 20"><rect x="-10" y="-10" width="40" height="20"/></shape>
    <shape box="-6 -6 12 12">
      <circle r="5" fill="#F53"/>
      <key frame="1" x="0"/><key frame="2" x="4.5"/><key frame="3" x="4.5"/><key frame="6" x="21"/>
    </shape>
  </template>
  <symbol class="art.Plain" frames="6"><use template="ball"/></symbol>
  <symbol class="art.Ball" base="BitmapMovieClip" frames="6"><use template="ball"/></symbol>
  <symbol class="other.Ball" base="art.Ball"/>
  <symbol class="third.Ball" base="BitmapMovieClip" frames="6"><use template="ball"/></symbol>
  <symbol class="art.Scaled" base="BitmapMovieClipScaled" frames="6"><use template="ball"/></symbol>
  <symbol class="art.Poses" base="BitmapMovieClip" frames="6">
    <label name="a" frame="2"/><label name="b" frame="5"/><use template="ball"/>
  </symbol>
  <symbol class="art.Wide" base="BitmapLarge">
    <shape name="mcDraw" box="0 0 10 10"/>
    <shape box="-20 0 3000 30"><path d="M-20 0h3000v30z" fill="#164"/></shape>
  </symbol>
  <symbol class="art.Void" base="BitmapLarge"><clip name="mcDraw"/></symbol>)";

class Descriptions : public ABitmapMovieClipsXML
{
public:
    Descriptions()
    {
        // A crop counts from the corner of mcDraw at -10, -10: x 1 and y 2 start at -9, -8, while
        // x 20 without a y starts at 10, -10.
        setDescription(R"(<any><bmpMc displayListId="art::Ball" frames="3,x" totalFrames="6">
            <frame num="1" x="1" y="2" w="30" h="10"/><frame num="6" w="9" h="9"/><frame num="4" x="20" w="20" h="20"/>
          </bmpMc></any>)");
    }
};

class BitmapClipsTest : public RuntimeTest
{
protected:
    void prepare() override
    {
        // The symbols name framework classes as their bases, so these are defined first.
        defineFrameworkClasses(runtime().classes());
        loadSymbols(SYMBOLS);
    }

    static Ref<BitmapData> pictureOf(const DisplayObject& object, int width = 100)
    {
        // The shift by 30 brings art at negative coordinates into the picture: an unmoved ball's
        // box at -10, -10 begins at pixel 20, 20.
        const auto picture = make<BitmapData>(width, 60, true, 0);
        picture->draw(object, object.matrix().then(Matrix::translation(30, 30)));
        return picture;
    }

    static Ref<MovieClip> vectorBall(int frame)
    {
        // art.Plain has the ball's timeline without a bitmap base, which makes it the reference.
        // Its mcDraw is hidden so that nothing but the ball is compared.
        const auto clip = runtime().classes().create<MovieClip>("art.Plain");
        clip->gotoAndStop(frame);
        clip->get("mcDraw")->setVisible(false);
        return clip;
    }

    /// For each frame, how many frames share its picture.
    static std::vector<int> sharing(const std::string& id)
    {
        std::vector<int> counts;
        // A frame without a record has no picture and counts as 0.
        for (const auto& record : BitmapMovieClip::getRegisteredBMCDescriptions().at(id))
            counts.push_back(record ? record->nbFramesUsed : 0);
        return counts;
    }

    Ref<BitmapGenerator> watchedGenerator(int budget = 0)
    {
        const auto generator = BitmapGenerator::get({}, budget);
        // Progress is heard on the GUIDispatcher but completion on the generator itself. Both go
        // into news, which keeps their relative order.
        GUIDispatcher::getInstance().addEventListener(
            ProgressEvent::PROGRESS, {nullptr, [this](const ProgressEvent& event) {
                                          news.push_back(fmt::format("{}/{}", event.loaded, event.total));
                                      }});
        generator->addEventListener(BitmapGeneratorEvent::COMPLETE,
                                    {nullptr, [this] { news.emplace_back("complete"); }});
        return generator;
    }

    std::vector<std::string> news;
};

TEST_F(BitmapClipsTest, PlaysTheSamePixelsAsTheClipDrawnDirectly)
{
    const auto clip = runtime().classes().create<BitmapMovieClip>("art.Ball");
    // The vector art lasts until the clip enters the stage. Then the pictures are drawn and a
    // single child takes its place.
    EXPECT_TRUE(clip->mcDraw);
    stage().addChild(clip);
    ASSERT_EQ(clip->numChildren(), 1);
    EXPECT_FALSE(clip->mcDraw);
    // The last entry checks that playback wraps from frame 6 to 1. The seven steps leave the clip
    // on frame 2, where the second instance must show the very same picture object.
    for (const int frame : {1, 2, 3, 4, 5, 6, 1}) {
        EXPECT_EQ(clip->currentFrame(), frame);
        EXPECT_FALSE(pictureOf(*clip)->visibleBounds().isEmpty());
        EXPECT_TRUE(pictureOf(*clip)->samePixels(*pictureOf(*vectorBall(frame)))) << frame;
        step();
    }
    const auto second = show<BitmapMovieClip>("art.Ball");
    second->gotoAndStop(2);
    EXPECT_EQ(second->getCurBmp(), clip->getCurBmp());
}

TEST_F(BitmapClipsTest, ItsOwnPlaybackAnswersEveryClipOperation)
{
    const Ref<MovieClip> clip = show<BitmapMovieClip>("art.Ball");
    // An unknown label leaves a playing clip playing, so the step still moves it from 1 to 2.
    clip->gotoAndPlay("nowhere");
    step();
    EXPECT_EQ(clip->currentFrame(), 2);
    // A frame past the end doesn't move the clip to frame 6, yet it does stop it: the step leaves
    // it on 2.
    clip->gotoAndStop(12);
    step();
    EXPECT_EQ(clip->currentFrame(), 2);
    clip->gotoAndPlay(6);
    // Without nextFrame() the step would wrap from 6 to 1. On the last frame the call stays where
    // it is and stops the clip.
    clip->nextFrame();
    step();
    EXPECT_TRUE(clip->isOnLastFrame());
    clip->play();
    step();
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->play();
    UtilsMovieClip::recursiveStop(stage());
    step();
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(BitmapClipsTest, FramesSharePicturesByLikenessIntervalOrLabel)
{
    // Six frames need five pictures, because 2 and 3 look alike. The second call names the same
    // entry, finds it drawn and adds 0 bits.
    EXPECT_EQ(BitmapMovieClip::generate("art.Ball", nullptr, {}, nullptr, true), 5 * FRAME_BITS);
    EXPECT_THAT(sharing("art::Ball"), ElementsAre(1, 2, 2, 1, 1, 1));
    EXPECT_EQ(BitmapMovieClip::generate("art::Ball"), 0);

    // An interval of 4 draws one picture for frames 1 to 4 and one for 5 and 6.
    BitmapMovieClip::setOptions({"art.Ball", 4, ColorTransform{.blueOffset = 255}}, "slow");
    EXPECT_EQ(BitmapMovieClip::generate("slow"), 2 * FRAME_BITS);
    EXPECT_THAT(sharing("slow"), ElementsAre(4, 4, 4, 4, 2, 2));
    // Pixel 10, 10 is the ball's centre, as the picture starts at -10, -10. The fill FF5533 has
    // its blue raised by 255 and capped at FF.
    EXPECT_EQ(make<BitmapMovieClip>("slow")->getCurBmp()->getPixel32(10, 10), 0xFFFF55FF);

    // With labels on 2 and 5, the picture of "a" serves frames 2 to 4 and that of "b" frames 5 and
    // 6. Frame 1 comes before both and stays blank.
    const auto poses = show<BitmapMovieClip>("art.Poses");
    EXPECT_THAT(sharing("art::Poses"), ElementsAre(0, 3, 3, 3, 2, 2));
    EXPECT_TRUE(pictureOf(*poses)->visibleBounds().isEmpty()) << "a frame before the first label";
    poses->gotoAndStop("b");
    EXPECT_TRUE(pictureOf(*poses)->samePixels(*pictureOf(*vectorBall(5))));
}

TEST_F(BitmapClipsTest, ADescriptionGivesRunsAndCrops)
{
    Config::fields().debugGenerateBMC = 0;
    ABMCPanelMgr::initialize(&runtime().classes().define<Descriptions>("Descriptions"), nullptr);
    BitmapGenerator::get();
    // The entry for frame 6 is refused with an error before a clip is shown, and its 9 by 9 crop
    // turns up in none of the bounds below.
    EXPECT_THAT(takeErrors(), HasSubstr("has no frame 6"));

    const auto clip = show<BitmapMovieClip>("art.Ball");
    EXPECT_THAT(sharing("art::Ball"), ElementsAre(3, 3, 3, 1, 1, 1));
    for (const auto& [frame, bounds] :
         {std::pair{1, Rect{10, -10, 20, 20}}, {4, {-9, -8, 30, 10}}, {6, {10, -10, 20, 20}}}) {
        clip->gotoAndStop(frame);
        EXPECT_EQ(clip->localBounds(), bounds) << frame;
    }
}

TEST_F(BitmapClipsTest, AQualityMatrixIsUndoneByLaterInstances)
{
    // A scale of 0 has no inverse, so later instances could not undo it. The call logs an error
    // and registers nothing.
    BitmapMovieClip::generateFromMovieClip(*vectorBall(1), "flat", PixelSnapping::Never, false, false,
                                           Matrix::scaling(0, 1));
    EXPECT_THAT(takeErrors(), HasSubstr("singular"));
    EXPECT_FALSE(BitmapMovieClip::isGenerated("flat"));

    // Pictures drawn at twice the size are 80 pixels wide, and the instance scales them back to
    // 40. The source stands on frame 1, yet its whole timeline of 6 frames is drawn.
    BitmapMovieClip::generateFromMovieClip(*vectorBall(1), "fine", PixelSnapping::Never, true, false,
                                           Matrix::scaling(2, 2));
    const auto clip = make<BitmapMovieClip>("fine");
    stage().addChild(clip);
    EXPECT_EQ(clip->totalFrames(), 6);
    EXPECT_EQ(clip->getCurBmp()->width(), 80);
    EXPECT_EQ(clip->width(), 40);
    EXPECT_TRUE(as<Bitmap>(clip->getChildAt(0))->smoothing());
}

TEST_F(BitmapClipsTest, AScaledClipKeepsItsSizeWithOnePixelToAPixel)
{
    const auto holder = make<Sprite>();
    holder->setScale(1.25);
    stage().addChild(holder);
    const auto clip = runtime().classes().create<BitmapMovieClipScaled>("art.Scaled");
    // The second addition must find the same id and size: the clip takes its scale from its
    // parents and must not count its own correction again. 40 pixels at 1.25 give 50.
    for (int addition = 0; addition < 2; ++addition) {
        holder->addChild(clip);
        EXPECT_EQ(clip->idDisplayList, "art::Scaled_125x125");
        EXPECT_EQ(clip->getCurBmp()->width(), 50);
        EXPECT_NEAR(clip->globalBounds().width, 50, 1e-9);
        clip->removeFromParent();
    }
    // The id cuts the percentage off instead of rounding it: 1.15 * 100 is just under 115 in
    // floating point and becomes 114. The picture still measures 40 * 1.15 = 46.
    EXPECT_EQ(clip->getCurBmpScaled(1.15, 1.15)->width(), 46);
    EXPECT_TRUE(BitmapMovieClip::isGenerated("art::Scaled_114x114"));
}

TEST_F(BitmapClipsTest, AFlushBlanksWhatShowedThePicturesUntilTheyAreDrawnAgain)
{
    const auto clip = show<BitmapMovieClip>("art.Ball");
    BitmapMovieClip::generate("other.Ball");
    BitmapMovieClip::generate("third.Ball");
    // With false, the subclass other.Ball outlives the flush of its base. The total counts a
    // picture for each frame, even a shared one, so two clips of six frames give 12.
    BitmapMovieClip::flushByNamespace("art", false);
    EXPECT_EQ(BitmapMovieClip::getTotalSize(), 12 * FRAME_BITS);
    // By default the flush also takes classes derived from the namespace, here other.Ball, but not
    // the unrelated third.Ball.
    BitmapMovieClip::flushByNamespace("art");
    EXPECT_FALSE(BitmapMovieClip::isGenerated("other::Ball"));
    EXPECT_TRUE(BitmapMovieClip::isGenerated("third::Ball"));

    // The clip goes on playing while it is blank. Two steps take it from 1 to 3, the frame it
    // shows once it enters the stage again and is redrawn.
    step(2);
    EXPECT_TRUE(pictureOf(*clip)->visibleBounds().isEmpty());
    clip->removeFromParent();
    stage().addChild(clip);
    EXPECT_TRUE(pictureOf(*clip)->samePixels(*pictureOf(*vectorBall(3))));
}

TEST_F(BitmapClipsTest, SizesDoNotWrapAt32Bits)
{
    BitmapMovieClip::generate("art.Ball");
    // Six frames of 1e9 make 6e9, beyond the 4294967295 that 32 bits can hold.
    for (const auto& record : BitmapMovieClip::getRegisteredBMCDescriptions().at("art::Ball"))
        record->size = 1e9;
    EXPECT_EQ(BitmapMovieClip::getTotalSize(), 6'000'000'000);
}

TEST_F(BitmapClipsTest, TheGeneratorSpreadsItsWorkByItsBudget)
{
    const auto generator = watchedGenerator(8 * FRAME_BITS);
    // An empty load completes inside the call, without a step.
    generator->load({});
    EXPECT_THAT(std::exchange(news, {}), ElementsAre("complete"));

    // A budget of 8 pictures is not used up by the first ball but is passed by the second, so the
    // first frame ends at 2 of 4. Completion comes one frame after the last entry.
    generator->load({{"", {"art.Ball", "other.Ball"}}, {"unloaded.symbols", {"third.Ball"}}}, {},
                    {{"", {"art.Scaled"}}});
    step(3);
    EXPECT_THAT(std::exchange(news, {}), ElementsAre("2/4", "4/4", "complete"));
    EXPECT_TRUE(BitmapMovieClip::isGenerated("art::Scaled_125x125"));

    // Destroying the generator before its first step drops the queued work, flushes the pictures
    // and makes the next get() build another one.
    generator->load({{"", {"art.Poses"}}});
    generator->destroy();
    step();
    EXPECT_THAT(news, ElementsAre());
    EXPECT_EQ(BitmapMovieClip::getTotalSize(), 0);
    EXPECT_NE(BitmapGenerator::get(), generator);
}

TEST_F(BitmapClipsTest, ALargeBitmapIsTiledOverSeveralFramesAndShownByItsLatestInstance)
{
    watchedGenerator(1000)->load({}, {{"", {"art.Wide"}}});
    step(3);
    // The budget is far below one tile, so the first frame ends with the bitmap unfinished and
    // reports 0 of 1.
    EXPECT_THAT(news, ElementsAre("0/1", "1/1", "complete"));
    EXPECT_EQ(BitmapLarge::getTotalSize(), 3000 * 30 * 32);
    EXPECT_EQ(BitmapLarge::generate("art::Wide"), 0);

    const auto first = show<BitmapLarge>("art.Wide");
    const auto second = show<BitmapLarge>("art.Wide");
    // Showing a second instance takes the tiles away from the first.
    EXPECT_EQ(first->numChildren(), 0);
    ASSERT_EQ(second->numChildren(), 2);
    // The art starts at -20 and the first tile is 2880 wide, so the second begins at 2860 and
    // holds the remaining 120.
    EXPECT_EQ(second->getChildAt(1)->globalBounds(), (Rect{2860, 0, 120, 30}));
    const auto picture = pictureOf(*second, 3100);
    // With the shift of 30, 2889 and 2890 lie on either side of the seam and 3009 is the last
    // column, so a gap between the tiles would show.
    for (const int x : {2889, 2890, 3009})
        EXPECT_EQ(picture->getPixel32(x, 40), 0xFF116644) << x;
}

TEST_F(BitmapClipsTest, EntriesThatCannotBeDrawnAreLoggedAndDoNotHoldUpTheEnd)
{
    const auto generator = watchedGenerator();
    // A limit of 0 leaves no room for a picture: even art.Wide, which is drawn in the test above,
    // is refused.
    generator->setMaxSize(0);
    generator->load({{"", {"art.Missing", "art.Plain"}}}, {{"", {"art.Void", "art.Ball", "art.Wide"}}});
    step(5);
    EXPECT_THAT(news, ElementsAre("1/4", "2/4", "3/4", "4/4", "complete"));
    const std::string errors = takeErrors();
    for (const char* part : {"no valid domain for art.Missing", "art::Plain isn't a BitmapMovieClip",
                             "art.Void can never", "art.Ball can never", "art.Wide can never"})
        EXPECT_THAT(errors, HasSubstr(part));

    stage().addChild(make<BitmapMovieClip>("art.Missing"));
    step();
    // The whole text is compared, so entering the stage and stepping must report the failure just
    // once.
    EXPECT_EQ(takeErrors(),
              "BMC::generate Error: there is no class \"art.Missing\" to draw art::Missing from");
}

} // namespace
} // namespace glisk
