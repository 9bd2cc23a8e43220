// What the game's code takes for granted of its drawings.

#include "app/AppTest.hpp"
#include "drive/RunPlayer.hpp"
#include "framework/gui/UISimpleStateContener.hpp"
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
#include "runtime/library/Symbol.hpp"
#include "runtime/text/TextField.hpp"

#include <algorithm>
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
            Chain& chain = all.emplace_back(Chain{.name = trick.look});
            EXPECT_EQ(overlay->nbHit(), trick.nbDots()) << trick.look;
            for (int i = 0; i < trick.nbDots(); ++i) {
                chain.dots.push_back(overlay->dot(i)->mcHitColor->globalBounds());
                chain.boxes.push_back(overlay->dot(i)->mcHit->globalBounds());
            }
        }
        return all;
    }
};

/// The manager of a container that shows one look at a time; null for any other object.
StateMgr* stateMgrOf(DisplayObject& object)
{
    if (auto* container = dynamic_cast<UIStateContener*>(&object))
        return &container->stateMgr();
    if (auto* container = dynamic_cast<UISimpleStateContener*>(&object))
        return &container->stateMgr();
    return nullptr;
}

/// Draws the object, then each look of the state containers inside it.
void drawWithEveryLook(DisplayObject& object, BitmapData& canvas, std::set<const Class*>& seen)
{
    if (const StateMgr* states = stateMgrOf(object)) {
        for (const auto& state : states->states()) {
            if (!seen.insert(state.c).second)
                continue;
            const auto look = states->getStateSprite(state.c);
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

/// The names from the stage down to the object, joined by "/".
std::string pathOf(const DisplayObject& object)
{
    std::string path = object.name();
    for (const Sprite* above = object.parent(); above && above->parent(); above = above->parent())
        path.insert(0, "/").insert(0, above->name());
    return path;
}

/// The object and all below it, held, so that a handler that frees a part frees nothing under the caller.
std::vector<Ref<DisplayObject>> subtree(DisplayObject& object)
{
    std::vector<Ref<DisplayObject>> all{ref(&object)};
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (const Sprite* container = all[i]->asSprite())
            all.insert(all.end(), container->children().begin(), container->children().end());
    }
    return all;
}

/// What a library places in the object; null when none drew it.
const Timeline* timelineOf(const DisplayObject& object)
{
    if (const Class* own = object.getClass(); own && own->isSymbol())
        return &own->symbol()->timeline();
    const Timeline* above = object.parent() ? timelineOf(*object.parent()) : nullptr;
    if (!above)
        return nullptr;
    const auto inPlace = std::ranges::find_if(above->placements, [&](const Placement& placement) {
        return placement.content && placement.name == object.name();
    });
    return inPlace != above->placements.end() ? inPlace->content : nullptr;
}

/// Hands each object of a symbol to the check once: those on show, those in the looks of its state
/// containers that are not shown, and those that its timelines place on other frames. A hidden look is
/// shown in its container, where its texts start and fit as they would on screen, and is held until its
/// objects are checked: once taken off again it is freed.
class EveryObject
{
public:
    using Check = std::function<void(const DisplayObject&)>;

    EveryObject(std::function<void()> step, Check check) : m_step(std::move(step)), m_check(std::move(check))
    {}

    void visit(DisplayObject& root)
    {
        const auto objects = subtree(root);
        checkNew(objects);
        for (const auto& object : objects) {
            if (auto* clip = dynamic_cast<MovieClip*>(object.get()); clip && clip->totalFrames() > 1)
                visitOtherFrames(*clip);
        }
        for (const auto& object : objects) {
            if (StateMgr* states = stateMgrOf(*object))
                visitHiddenLooks(*object->asSprite(), *states);
        }
        for (const auto& object : objects) {
            if (Sprite* container = object->asSprite())
                visitLooksTakenOff(*container);
        }
    }

private:
    void checkNew(const std::vector<Ref<DisplayObject>>& objects)
    {
        for (const auto& object : objects) {
            if (m_checked.insert(object).second)
                m_check(*object);
        }
    }

    /// What stays from frame to frame was checked where the clip stood; an animation may scale it on the way.
    void visitOtherFrames(MovieClip& clip)
    {
        const int current = clip.currentFrame();
        const bool playing = clip.isPlaying();
        for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
            clip.gotoAndStop(frame);
            checkNew(subtree(clip));
        }
        clip.gotoAndStop(current);
        if (playing)
            clip.play();
    }

    /// A look that the container took up while its other frames were visited counts as hidden.
    void visitHiddenLooks(Sprite& container, const StateMgr& states)
    {
        const auto shown = states.state();
        for (const auto& state : states.states()) {
            const bool wasShown = shown && shown->getClass() == state.c && m_checked.contains(shown);
            if (wasShown || !m_looks.insert(state.c).second)
                continue;
            visitAdded(container, states.getStateSprite(state.c));
        }
    }

    /// The looks that a state manager over a plain container took off, such as the trick overlay's chains,
    /// placed as the drawing places them on the container's current frame.
    void visitLooksTakenOff(Sprite& container)
    {
        const Timeline* timeline = timelineOf(container);
        if (!timeline)
            return;
        const auto* clip = dynamic_cast<const MovieClip*>(&container);
        const int frame = clip ? clip->currentFrame() : 1;
        for (const Placement& placement : timeline->placements) {
            const Class* lookClass = placement.instanceOf;
            if (!lookClass || !lookClass->isGenerated() || !placement.existsAt(frame) ||
                std::ranges::any_of(container.children(),
                                    [&](const auto& child) { return child->getClass() == lookClass; }) ||
                !m_looks.insert(lookClass).second)
                continue;
            const auto look = placement.create();
            look->setName(placement.name);
            for (const Track& track : placement.tracks)
                setProperty(*look, track.property, track.valueAt(frame));
            visitAdded(container, look);
        }
    }

    void visitAdded(Sprite& container, const Ref<DisplayObject>& look)
    {
        container.addChild(look);
        m_step();
        visit(*look);
        look->removeFromParent();
    }

    std::function<void()> m_step;
    Check m_check;
    std::set<Ref<DisplayObject>> m_checked;
    std::set<const Class*> m_looks;
};

class TextsTest : public AppTest, public testing::WithParamInterface<const char*>
{
protected:
    /// In stage pixels: the drawings use 16 or more, and fitting may take a little off.
    static constexpr double SMALLEST_SIZE = 14;

    static void checkText(const DisplayObject& object, std::string_view symbol)
    {
        if (const auto* localiser = dynamic_cast<const ExtendedTextField*>(&object);
            localiser && !localiser->stringID.empty()) {
            EXPECT_TRUE(ExtendedLocale::isIDSExist(ExtendedLocale::prefixedID(localiser->stringID)))
                << symbol << " uses " << localiser->stringID;
        }
        const auto* field = dynamic_cast<const TextField*>(&object);
        if (!field)
            return;
        const Matrix transform = field->globalMatrix();
        const double size = field->textFormat().size *
                            std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
        const std::string& text = field->text();
        EXPECT_FALSE(text.ends_with("...") || text == "** too long **")
            << symbol << " cuts \"" << text << "\" in " << pathOf(*field);
        EXPECT_TRUE(text.empty() || size >= SMALLEST_SIZE)
            << symbol << " shrinks \"" << text << "\" to " << size << " px in " << pathOf(*field);
    }
};

TEST_P(TextsTest, EveryTextOfTheDrawingsExistsAndFitsWithoutShrinkingPastReading)
{
    options.size = ScreenSize{800, 500};
    options.language = GetParam();
    startToMenu();
    for (const Class* each : runtime().classes().ownClasses()) {
        if (!each->isSymbol())
            continue;
        const auto object = each->create<DisplayObject>();
        runtime().stage().addChild(object);
        step();
        EveryObject([this] { step(); }, [&](const DisplayObject& part) { checkText(part, each->name()); })
            .visit(*object);
        object->removeFromParent();
        step();
    }
    EXPECT_EQ(takeErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsTest, testing::Values("en", "fr", "de", "es", "pt"));

} // namespace
} // namespace glisk
