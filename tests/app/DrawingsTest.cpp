// What the game's code takes for granted of its drawings.

#include "app/AppTest.hpp"
#include "drive/RunPlayer.hpp"
#include "framework/lang/ExtendedLocale.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "framework/utils/StateMgr.hpp"
#include "game/Gmgr.hpp"
#include "game/lvld/Figures.hpp"
#include "game/lvld/Figures_hitFig.hpp"
#include "game/lvld/Motion.hpp"
#include "game/lvld/Perso.hpp"
#include "game/lvld/Rampe.hpp"
#include "game/lvld/Rampes.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/graphics/BitmapData.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/text/TextField.hpp"

#include <cmath>
#include <set>

namespace glisk {
namespace {

constexpr Rect STAGE{0, 0, 800, 500};

class DrawingsTest : public AppTest
{
protected:
    /// On a screen whose pixels are the stage's.
    Ref<Gmgr> beginRun()
    {
        options.size = ScreenSize{800, 500};
        start();
        click("btnPlay");
        return as<Gmgr>(waitFor("_Gmgr"));
    }

    struct Chain
    {
        std::string_view name;
        std::vector<Rect> dots;
        std::vector<Rect> boxes;
    };

    /// Every trick's chain, where a run shows it.
    std::vector<Chain> chains()
    {
        const auto run = beginRun();
        RunPlayer(*app).playToTakeOff();
        const auto overlay = run->getFigures();
        std::vector<Chain> all;
        for (const Trick& trick : Figures::tricks) {
            overlay->showChain(trick);
            Chain& chain = all.emplace_back(trick.look);
            EXPECT_EQ(overlay->nbHit(), trick.nbDots()) << trick.look;
            for (int i = 0; i < trick.nbDots(); ++i) {
                chain.dots.push_back(overlay->dot(i)->mcHitColor->globalBounds());
                chain.boxes.push_back(overlay->dot(i)->mcHit->globalBounds());
            }
        }
        return all;
    }
};

/// Draws the object, then each look of the state containers inside it.
void drawWithEveryLook(DisplayObject& object, BitmapData& canvas, std::set<const Class*>& seen)
{
    if (auto* container = dynamic_cast<UIStateContener*>(&object)) {
        for (const auto& state : container->stateMgr().states()) {
            if (!seen.insert(state.c).second)
                continue;
            const auto look = container->stateMgr().getStateSprite(state.c);
            canvas.draw(*look);
            drawWithEveryLook(*look, canvas, seen);
        }
    }
    if (const Sprite* container = object.asSprite()) {
        for (const auto& child : std::vector(container->children()))
            drawWithEveryLook(*child, canvas, seen);
    }
}

TEST_F(DrawingsTest, EverySymbolCanBeCreatedAndShown)
{
    options.size = ScreenSize{800, 500};
    startToMenu();
    const auto canvas = make<BitmapData>(800, 500);
    std::set<const Class*> seenLooks;
    int symbols = 0;
    for (const Class* each : runtime().classes().ownClasses()) {
        if (!each->isSymbol())
            continue;
        SCOPED_TRACE(each->name());
        ++symbols;
        EXPECT_NO_THROW({
            const auto object = each->create<DisplayObject>();
            runtime().stage().addChild(object);
            step();
            canvas->draw(*object);
            drawWithEveryLook(*object, *canvas, seenLooks);
            object->removeFromParent();
            step();
        });
        EXPECT_EQ(takeErrors(), "");
    }
    EXPECT_GT(symbols, 0);
}

TEST_F(DrawingsTest, TheRiderHasEveryLookTwiceAndLongEnough)
{
    const auto rider = beginRun()->mcPerso.get();
    const auto framesOf = [&](std::string_view look) {
        rider->setState(look);
        EXPECT_EQ(rider->lookName(), look);
        const auto helmet = rider->view()->get<MovieClip>("helmet");
        EXPECT_FALSE(helmet->visible()) << look;
        EXPECT_EQ(helmet->totalFrames(), rider->animation()->totalFrames()) << look;
        return helmet->totalFrames();
    };
    for (const Trick& trick : Figures::tricks)
        EXPECT_GE(framesOf(trick.look), trick.nbDots() - 1) << trick.look;
    framesOf(Perso::LOOK_JUMP);

    // He lands at a speed of 79.9 at the least, which must not brake to below zero.
    for (const auto& [look, fewest] :
         {std::pair{"mcGoodrec", 2}, {"mcBadrec", 2}, {"mcOuch", 22}, {"mcStop", 24}}) {
        EXPECT_GE(framesOf(look), fewest) << look;
        EXPECT_LE(framesOf(look), 79) << look;
    }
}

TEST_F(DrawingsTest, EachRampMeetsTheRiderOnEveryFrameOfHisRide)
{
    const auto run = beginRun();
    const auto ride = run->mcPerso->animation();
    for (int type = 1; type <= Rampes::NB_TYPES; ++type) {
        const auto ramp = Rampes::getClass(type).create<Rampe>();
        run->get<Sprite>("mcPlan1")->addChild(ramp);
        std::set<int> contactFrames;
        for (int frame = 1; frame <= ride->totalFrames(); ++frame) {
            ride->gotoAndStop(frame);
            ramp->setPosition({Rampes::rampX, Rampes::rampY});
            int slides = 0;
            for (; ramp->x() > -150 && !run->mcPerso->hitTestObject(*ramp); ++slides)
                ramp->setPosition(slidUphill({ramp->x(), ramp->y()}, 100));
            EXPECT_GT(ramp->x(), -150) << "ramp " << type << " misses the rider on frame " << frame;
            contactFrames.insert(slides);
        }
        EXPECT_EQ(contactFrames.size(), 1U) << "ramp " << type << " meets him at different places";
    }
}

TEST_F(DrawingsTest, ChainsLieInsideTheStageAndEndClearOfEveryStart)
{
    const auto all = chains();
    for (const Chain& chain : all) {
        for (const Rect& dot : chain.dots) {
            EXPECT_TRUE(STAGE.contains(dot)) << chain.name;
            for (const char* holder : {"hud_back", "hud_score", "hud_speed", "hud_game"})
                EXPECT_FALSE(dot.intersects(shown(holder)->globalBounds())) << chain.name << " on " << holder;
        }
        // Else a pointer that rests after one trick would begin the next, and crash.
        for (const Chain& next : all) {
            EXPECT_FALSE(chain.boxes.back().intersects(next.boxes[0]) ||
                         chain.boxes.back().intersects(next.boxes[1]))
                << chain.name << " then " << next.name;
        }
    }
}

/// The point that far along the line through the centres of the boxes; its end when the line is shorter.
Point along(const std::vector<Rect>& boxes, double distance)
{
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        const Point from = boxes[i - 1].center();
        const Point to = boxes[i].center();
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        if (distance < length)
            return {std::lerp(from.x, to.x, distance / length), std::lerp(from.y, to.y, distance / length)};
        distance -= length;
    }
    return boxes.back().center();
}

TEST_F(DrawingsTest, ASteadySweepPassesEveryChain)
{
    constexpr int PIXELS_PER_FRAME = 45;
    for (const Chain& chain : chains()) {
        for (int phase = 0; phase < PIXELS_PER_FRAME; phase += 5) {
            std::size_t next = 0;
            Point pointer;
            for (double distance = phase; pointer != chain.boxes.back().center();
                 distance += PIXELS_PER_FRAME) {
                pointer = along(chain.boxes, distance);
                if (next < chain.boxes.size() && chain.boxes[next].contains(pointer))
                    ++next;
            }
            EXPECT_EQ(next, chain.boxes.size()) << chain.name << ", starting " << phase << " px in";
        }
    }
}

struct Texts
{
    std::vector<const TextField*> fields;
    /// The string ids that the drawing gives its texts, also those that its templates put together.
    std::vector<std::string> ids;
};

/// Every text in the object and below it.
void listTexts(DisplayObject& object, Texts& texts)
{
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        texts.fields.push_back(field);
    if (const auto* localiser = dynamic_cast<const ExtendedTextField*>(&object);
        localiser && !localiser->stringID.empty())
        texts.ids.push_back(localiser->stringID);
    if (const Sprite* container = object.asSprite()) {
        for (const auto& child : container->children())
            listTexts(*child, texts);
    }
}

class TextsTest : public AppTest, public testing::WithParamInterface<const char*>
{};

TEST_P(TextsTest, EveryTextOfTheDrawingsExistsAndFitsWithoutShrinkingPastReading)
{
    // In stage pixels: the drawings use 16 or more, and fitting may take a little off.
    constexpr double SMALLEST_SIZE = 14;
    options.size = ScreenSize{800, 500};
    options.language = GetParam();
    startToMenu();
    for (const Class* each : runtime().classes().ownClasses()) {
        if (!each->isSymbol())
            continue;
        const auto object = each->create<DisplayObject>();
        runtime().stage().addChild(object);
        step();
        Texts texts;
        listTexts(*object, texts);
        for (const std::string& id : texts.ids)
            EXPECT_TRUE(ExtendedLocale::isIDSExist(ExtendedLocale::prefixedID(id)))
                << each->name() << " uses " << id;
        for (const TextField* field : texts.fields) {
            const Matrix transform = field->globalMatrix();
            const double size = field->textFormat().size *
                                std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
            const std::string& text = field->text();
            EXPECT_FALSE(text.ends_with("...") || text == "** too long **")
                << each->name() << " cuts \"" << text << "\"";
            EXPECT_TRUE(text.empty() || size >= SMALLEST_SIZE)
                << each->name() << " shrinks \"" << text << "\" to " << size << " px";
        }
        object->removeFromParent();
        step();
    }
    EXPECT_EQ(takeErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsTest, testing::Values("en", "fr", "de", "es", "pt"));

} // namespace
} // namespace glisk
