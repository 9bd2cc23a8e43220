/*
 * Pointer and key reports become events on the display tree through a hit test and a memory of
 * where the pointer was last. findTarget() walks down from a plane, carrying the point into the
 * coordinates of each child it tries, and pathOf() keeps the object found together with its
 * ancestors. hover() compares the remembered path with the new one to tell what was left and
 * entered, and releasePointer() compares the pressed path with the released one to decide on a
 * click. Paths and focus are held weakly, because listeners may remove objects while events are
 * still being sent.
 */
#include "runtime/input/Input.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/text/TextField.hpp"

#include <algorithm>

namespace glisk {
namespace {

/// The point in the object's own coordinates, unless the object is hidden or clipped away there.
std::optional<Point> reach(const DisplayObject& object, Point inParent)
{
    // A matrix without an inverse, such as one with a scale of 0, leaves nothing to hit, so it
    // counts as hidden.
    const auto inverse = object.visible() ? object.matrix().inverted() : std::nullopt;
    if (!inverse)
        return std::nullopt;
    const Point local = inverse->apply(inParent);
    return !object.clipRect() || object.clipRect()->rect.contains(local) ? std::optional(local)
                                                                         : std::nullopt;
}

// Tells whether the point lies on the object, whatever its mouse settings. A hit area replaces the
// children's shapes, and a container without one covers only what its visible children cover.
bool covers(const DisplayObject& object, Point local)
{
    const Sprite* container = object.asSprite();
    if (!container)
        return object.localBounds().contains(local);
    if (const auto area = container->hitArea())
        return area->getBounds(object).contains(local);
    return std::ranges::any_of(container->children(), [local](const auto& child) {
        const auto inChild = reach(*child, local);
        return inChild && covers(*child, *inChild);
    });
}

// Gives the object that receives the mouse at a point in the container's own coordinates, or null
// so that the caller can try what lies below. With mouseChildren off or a hit area set, the
// container answers for its whole content.
DisplayObject* findTarget(Sprite& container, Point local)
{
    const auto itselfIf = [&container](bool hit) {
        return hit && container.mouseEnabled() ? &container : nullptr;
    };
    if (!container.mouseChildren() || container.hitArea())
        return itselfIf(container.mouseEnabled() && covers(container, local));

    // Later children are drawn on top, so of three children the order tried is 2, 1, 0.
    for (int i = container.numChildren() - 1; i >= 0; --i) {
        const auto& child = container.children()[i];
        const auto inChild = reach(*child, local);
        if (!inChild)
            continue;
        // Of the objects that are not sprites, only a text field is a target itself; another one
        // passes the hit to its container. If that container has its mouse disabled, the target
        // stays null and the search goes on behind the child.
        DisplayObject* target = nullptr;
        if (child->asSprite())
            target = findTarget(*child->asSprite(), *inChild);
        else if (child->mouseEnabled() && covers(*child, *inChild))
            target = dynamic_cast<TextField*>(child.get()) ? child.get() : itselfIf(true);
        if (target)
            return target;
    }
    return nullptr;
}

// The object comes first and its outermost ancestor last; null gives an empty path. hover() and
// releasePointer() rely on this order.
std::vector<Weak<DisplayObject>> pathOf(DisplayObject* object)
{
    std::vector<Weak<DisplayObject>> path;
    for (; object; object = object->parent())
        path.push_back(ref(object));
    return path;
}

bool holds(const std::vector<Weak<DisplayObject>>& path, const Ref<DisplayObject>& object)
{
    return std::ranges::any_of(path, [&object](const auto& weak) { return weak.lock() == object; });
}

} // namespace

Ref<DisplayObject> Input::targetAt(Point position)
{
    // The overlay is asked first, so it takes the pointer before the stage does.
    for (Stage* plane : {&runtime().overlay(), &runtime().stage()}) {
        const auto local = reach(*plane, position);
        if (DisplayObject* target = local ? findTarget(*plane, *local) : nullptr)
            return ref(target);
    }
    return ref(&runtime().stage());
}

void Input::movePointer(Point position)
{
    m_pointer = position;
    m_inside = true;
    const auto target = targetAt(m_pointer);
    hover(target);
    send(MouseEvent::MOUSE_MOVE, *target);
}

void Input::pressPointer()
{
    // Objects that appeared under a resting pointer get their roll-over before the press. Its
    // listeners may change the tree, so the target is looked up afterwards.
    refreshHover();
    const auto target = targetAt(m_pointer);
    m_pressed = pathOf(target.get());
    setFocus(target->takesFocus() ? target : nullptr);
    send(MouseEvent::MOUSE_DOWN, *target);
}

void Input::releasePointer()
{
    // Emptying the pressed path first means that a second release without a press clicks nothing.
    const Path pressed = std::exchange(m_pressed, {});
    const auto target = targetAt(m_pointer);
    // Taken before MOUSE_UP is sent, so a listener that rearranges the tree does not change where
    // the release happened.
    const Path released = pathOf(target.get());
    send(MouseEvent::MOUSE_UP, *target);

    // Where the pressed object has gone, as a button's look does, its nearest ancestor stands for it.
    for (const auto& weak : pressed) {
        const auto clicked = weak.lock();
        if (!clicked || !clicked->stage())
            continue;
        if (holds(released, clicked))
            send(MouseEvent::CLICK, *clicked);
        // Only the nearest pressed object still on the stage counts. Pressing one child of a
        // button and releasing over its sibling gives no click, although both share the button.
        break;
    }
}

void Input::click(Point position)
{
    movePointer(position);
    pressPointer();
    releasePointer();
}

void Input::leave()
{
    // The last position stays in m_pointer, so this flag is what keeps refreshHover() from
    // hovering there again.
    m_inside = false;
    hover(nullptr);
    runtime().stage().dispatchEvent(Event(Event::MOUSE_LEAVE));
}

void Input::refreshHover()
{
    if (m_inside)
        hover(targetAt(m_pointer));
}

void Input::hover(const Ref<DisplayObject>& target)
{
    // An object that has been destroyed reads as null here. With no new target either, the work
    // still goes on, so that its surviving ancestors get their ROLL_OUT.
    const auto previous = m_hovered.empty() ? nullptr : m_hovered.front().lock();
    if (previous == target && target)
        return;

    const Path entered = pathOf(target.get());
    // The new path is stored before any event goes out, so a listener that calls refreshHover()
    // compares with the new state.
    const Path left = std::exchange(m_hovered, entered);
    const auto sendToThoseNotIn = [this](EventType type, const Path& objects, const Path& others) {
        for (const auto& weak : objects) {
            if (const auto object = weak.lock(); object && object->stage() && !holds(others, object))
                send(type, *object);
        }
    };

    if (previous && previous->stage())
        send(MouseEvent::MOUSE_OUT, *previous);
    sendToThoseNotIn(MouseEvent::ROLL_OUT, left, entered);
    // ROLL_OUT runs from the innermost object outwards; the reversed path makes ROLL_OVER run from
    // the outermost inwards. Ancestors common to both paths get neither.
    sendToThoseNotIn(MouseEvent::ROLL_OVER, Path(entered.rbegin(), entered.rend()), left);
    if (target)
        send(MouseEvent::MOUSE_OVER, *target);
}

bool Input::showsHandCursor() const
{
    return std::ranges::any_of(m_hovered, [](const auto& weak) {
        const auto object = weak.lock();
        return object && object->asSprite() && object->asSprite()->buttonMode();
    });
}

void Input::send(EventType type, DisplayObject& target) const
{
    // The position is the one that the target's own stage gives; an object off the stage gets the
    // raw screen position.
    target.dispatchEvent(MouseEvent(type, target.stage() ? target.stage()->pointer() : m_pointer));
}

Ref<DisplayObject> Input::focus() const
{
    // An object taken off the stage keeps its place in m_focus but does not count as focused while
    // it is away.
    auto focused = m_focus.lock();
    return focused && focused->stage() ? focused : nullptr;
}

void Input::setFocus(const Ref<DisplayObject>& object)
{
    // The focus changes before either event, so a FOCUS_OUT listener that asks for the focus
    // already sees the new object.
    const auto previous = std::exchange(m_focus, object).lock();
    if (previous == object)
        return;
    if (previous)
        previous->dispatchEvent(Event(Event::FOCUS_OUT, true));
    if (object)
        object->dispatchEvent(Event(Event::FOCUS_IN, true));
}

void Input::keyDown(int keyCode, int charCode)
{
    sendKey(KeyboardEvent(KeyboardEvent::KEY_DOWN, keyCode, charCode));
}

void Input::keyUp(int keyCode, int charCode)
{
    sendKey(KeyboardEvent(KeyboardEvent::KEY_UP, keyCode, charCode));
}

void Input::type(std::string_view text)
{
    if (const auto focused = focus())
        focused->dispatchEvent(TextEvent(std::string(text)));
}

void Input::sendKey(const Event& event) const
{
    // Without a focused object the stage receives the key. The application gets the same event
    // afterwards in both cases.
    const auto focused = focus();
    (focused ? *focused : runtime().stage()).dispatchEvent(event);
    runtime().application().dispatchEvent(event);
}

} // namespace glisk
