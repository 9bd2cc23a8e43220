/*
 * Finds what a player could act on at this moment by walking the display tree from the stage and
 * then the overlay. A control has to pass the tests for being visible, taking input, being
 * reachable and lying inside the screen. Nothing is remembered between calls, so a list goes out
 * of date as soon as frames run.
 */
#include "drive/Controls.hpp"

#include "drive/Harness.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/InputEvents.hpp"

#include <algorithm>

namespace glisk {
namespace {

// A hidden object ends its branch, since its children do not show either.
void collectControls(DisplayObject& object, Controls& controls)
{
    if (!object.visible())
        return;
    const Sprite* container = object.asSprite();
    const bool isControl = object.hasEventListener(MouseEvent::CLICK) || object.takesFocus() ||
                           (container && container->buttonMode());
    // The parent test leaves out the two roots, and labelOf depends on there being a parent.
    if (isControl && object.parent() && Harness::isReachable(object))
        controls.push_back(ref(&object));
    if (container) {
        for (const auto& child : container->children())
            collectControls(*child, controls);
    }
}

} // namespace

Controls usableControls()
{
    Controls controls;
    collectControls(runtime().stage(), controls);
    collectControls(runtime().overlay(), controls);
    const Rect screen{0, 0, 1.0 * runtime().settings().screenWidth, 1.0 * runtime().settings().screenHeight};
    // Clicks go to the middle, so a control that only peeks in from the edge is dropped.
    std::erase_if(controls, [&screen](const auto& control) {
        return !screen.contains(Harness::screenBounds(*control).center());
    });
    return controls;
}

bool leadsOut(const Ref<DisplayObject>& control)
{
    constexpr std::string_view NAMES[] = {"btnBack", "buttonBackMenu", "exit_btn",  "btnClose",
                                          "btnOk",   "adClose",        "rateLater", "pageCancel"};
    return std::ranges::find(NAMES, control->name()) != std::end(NAMES);
}

Ref<DisplayObject> usablePlayButton()
{
    // find falls back on hidden objects, so showing must still be tested.
    auto button = Harness::find("btnPlay");
    return button && Harness::isShown(*button) && Harness::isReachable(*button) ? button : nullptr;
}

std::string labelOf(const DisplayObject& control)
{
    const Sprite* owner = control.parent();
    while (owner->parent() && !owner->hasOwnClass())
        owner = owner->parent();
    // Without a dot rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string className = owner->className();
    // An object without a name has a serial number for one.
    const std::string name = control.name().starts_with("instance") ? control.className() : control.name();
    return className.substr(className.rfind('.') + 1) + "/" + name;
}

} // namespace glisk
