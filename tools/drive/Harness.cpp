/*
 * Runs the application frame by frame on a clock that only moves when told to, and looks things up
 * in its display tree. Each step moves the clock and then the runtime, so the same steps give the
 * same times however long they really take. The static methods work on the global runtime and need
 * a live Harness. Bounds stay in the runtime's screen positions until a description converts them
 * to window pixels.
 */
#include "drive/Harness.hpp"
#include "host/Viewport.hpp"

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/text/TextField.hpp"

#include <cmath>

namespace glisk {
namespace {

bool goesBy(const DisplayObject& object, std::string_view wanted)
{
    if (object.name() == wanted)
        return true;
    const std::string className = object.className();
    // The dot in front makes only whole last words match: "Button" finds "ui.Button" but not
    // "ui.BackButton".
    return className == wanted || className.ends_with("." + std::string(wanted));
}

DisplayObject* findTopmost(DisplayObject& object, std::string_view wanted, bool shownOnly)
{
    if (shownOnly && !object.visible())
        return nullptr;
    if (const Sprite* container = object.asSprite()) {
        // Later children lie on top, so the search goes backwards. Children also come before their
        // container, so the deepest match wins when both go by the name.
        for (int i = container->numChildren() - 1; i >= 0; --i) {
            if (DisplayObject* found = findTopmost(*container->getChildAt(i), wanted, shownOnly))
                return found;
        }
    }
    return goesBy(object, wanted) ? &object : nullptr;
}

Value describeBounds(const Rect& box)
{
    // 12.3456 becomes 12.35.
    const auto hundredths = [](double value) { return std::round(value * 100) / 100; };
    return Value::list({hundredths(box.x), hundredths(box.y), hundredths(box.width), hundredths(box.height)});
}

} // namespace

Harness::Harness(const Options& options, const std::function<void()>& beforeLaunch, std::int64_t epochMillis)
    : m_clock(epochMillis), m_session(options, m_clock)
{
    // The initializers have already built the clock and the session, so the callback can change
    // the runtime's state before anything of the application runs.
    if (beforeLaunch)
        beforeLaunch();
    m_session.launch();
}

void Harness::step(int frames)
{
    // The exit status is tested before each frame, so fewer frames may run than were asked for, or
    // none.
    for (int i = 0; i < frames && !runtime().exitStatus(); ++i) {
        // Time moves first, so that the frame already sees the time it stands for.
        m_clock.advance(Runtime::FRAME_MILLIS);
        runtime().step();
    }
}

bool Harness::stepUntil(const std::function<bool()>& condition, int mostFrames)
{
    for (int i = 0; i < mostFrames && !condition(); ++i)
        step();
    // Asked once more, so that a condition met by the very last frame counts. The condition may
    // thus be called again after it held, and must bear that.
    return condition();
}

Ref<DisplayObject> Harness::find(std::string_view nameOrClass, DisplayObject* within)
{
    const auto roots =
        within ? std::vector{within} : std::vector<DisplayObject*>{&runtime().overlay(), &runtime().stage()};
    // Both roots are searched for a shown object before either is searched for a hidden one, so a
    // shown match on the stage beats a hidden one on the overlay.
    for (const bool shownOnly : {true, false}) {
        for (DisplayObject* root : roots) {
            if (DisplayObject* found = findTopmost(*root, nameOrClass, shownOnly))
                return ref(found);
        }
    }
    return nullptr;
}

bool Harness::isShown(const DisplayObject& object)
{
    return object.stage() && object.visible() && (!object.parent() || isShown(*object.parent()));
}

bool Harness::isReachable(const DisplayObject& object)
{
    const auto target = Input::targetAt(screenBounds(object).center());
    // A press often lands on a part inside, such as the label of a button, and that counts as
    // reaching the button.
    return target.get() == &object || (object.asSprite() && object.asSprite()->contains(*target));
}

Rect Harness::screenBounds(const DisplayObject& object)
{
    return object.stage() ? object.stage()->matrix().apply(object.globalBounds()) : object.globalBounds();
}

Value Harness::describe(const DisplayObject& object)
{
    const Matrix toWindow = runtime().state<Viewport>().screenToWindow();
    Value node = Value::map({{"name", object.name()},
                             {"class", object.className()},
                             {"visible", object.visible()},
                             {"bounds", describeBounds(toWindow.apply(screenBounds(object)))}});
    if (const auto* clip = dynamic_cast<const MovieClip*>(&object))
        node.set("frame", clip->currentFrame());
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        node.set("text", field->text());

    Value children = Value::list();
    if (const Sprite* container = object.asSprite()) {
        for (const auto& child : container->children())
            children.push(describe(*child));
    }
    // Set for every object, so a leaf has an empty list.
    node.set("children", std::move(children));
    return node;
}

Value Harness::describeScreen()
{
    const ScreenSize window = runtime().state<Viewport>().window;
    Value screen = Value::map({{"name", "screen"},
                               {"class", "Screen"},
                               {"visible", true},
                               {"bounds", Value::list({0, 0, window.width, window.height})}});
    screen.slot("children").push(describe(runtime().stage()));
    screen.slot("children").push(describe(runtime().overlay()));
    return screen;
}

} // namespace glisk
