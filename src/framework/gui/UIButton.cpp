/*
 * Turns pointer events into the looks "up", "over", "down" and "disable", and plays sounds through
 * an optional hook. added() puts the listeners on unless the button is disabled, and askDisable()
 * and askEnable() take them off and put them back. The handlers also serve as plain calls: a null
 * event means that code and not the pointer asked, which mutes the sound.
 */
#include "framework/gui/UIButton.hpp"

#include "framework/gui/AUIButtonSoundStateMgr.hpp"
#include "runtime/display/Stage.hpp"

namespace glisk {

void UIButton::construct()
{
    UIStateContener::construct();
    askUp();
    // While no factory is set, sndMgr stays null, so each use of it tests for that.
    if (const auto& makeHook = AUIButtonSoundStateMgr::currentClass())
        sndMgr = makeHook();
}

void UIButton::added(const Event* event)
{
    UIStateContener::added(event);
    setButtonMode(true);
    // A button disabled earlier stays so when it is added again.
    if (!m_disabled) {
        askUp();
        addListeners();
    }
    if (hit) {
        setHitArea(hit.get());
        // The child only lends its shape as the hit area and takes no pointer events of its own.
        hit->setMouseEnabled(false);
    }
    setMouseChildren(false);
}

void UIButton::addListeners()
{
    // Lets this be called repeatedly without doubling a listener. It also turns button mode off,
    // so that has to be set again after it.
    removeListeners();
    setButtonMode(true);
    addEventListener(MouseEvent::ROLL_OUT, {this, &UIButton::askUp});
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &UIButton::askDown});
    addEventListener(MouseEvent::MOUSE_UP, {this, &UIButton::askMouseUp});
    addEventListener(MouseEvent::ROLL_OVER, {this, &UIButton::askOver});
}

void UIButton::removeListeners()
{
    setButtonMode(false);
    removeEventListener(MouseEvent::ROLL_OUT, {this, &UIButton::askUp});
    removeEventListener(MouseEvent::MOUSE_DOWN, {this, &UIButton::askDown});
    removeEventListener(MouseEvent::MOUSE_UP, {this, &UIButton::askMouseUp});
    removeEventListener(MouseEvent::ROLL_OVER, {this, &UIButton::askOver});
}

void UIButton::removeOver(bool disabled)
{
    removeEventListener(MouseEvent::ROLL_OVER, {this, &UIButton::askOver});
    // With false, only the roll-over reaction goes and the button still takes pointer input.
    setPointerInput(!disabled);
}

void UIButton::askUp(const Event*)
{
    setState("up");
}

void UIButton::askOver(const Event* event)
{
    // askMouseUp() comes here without an event, so releasing the button does not repeat the sound.
    if (event)
        playOverSound();
    showOptionalLook("over");
}

void UIButton::askDown(const Event* event)
{
    // The function itself is tested too, because a destroyed hook has it empty.
    if (event && sndMgr && sndMgr->askDown)
        sndMgr->askDown();
    showOptionalLook("down");
}

void UIButton::askMouseUp(const Event* event)
{
    // Without an "over" look to go to, it would stay pressed.
    if (isOverLook(event) && stateMgr().contains("over"))
        askOver();
    else
        askUp();
}

void UIButton::askDisable(const Event*)
{
    // Without a "disable" look the button keeps its present one, but still stops responding.
    showOptionalLook("disable");
    m_disabled = true;
    removeListeners();
    setPointerInput(false);
}

void UIButton::askEnable(const Event*)
{
    // Pointer input that was turned off by other means, such as removeOver(true), is therefore not
    // turned back on here.
    if (!m_disabled)
        return;
    m_disabled = false;
    // Before the look is chosen, because a selected button turns it off again.
    setMouseEnabled(true);
    askUp();
    addListeners();
}

void UIButton::setSoundMode(std::string_view mode)
{
    if (sndMgr)
        sndMgr->setMode(mode);
}

void UIButton::destroy(const Event* event)
{
    UIStateContener::destroy(event);
    removeListeners();
    // Keeps the stage from holding its focus on a button that has been torn down.
    if (stage() && stage()->focus().get() == this)
        stage()->setFocus(nullptr);
    // With an event, the sound hook and hit area stay, so added() can put the button back to work.
    // Only a call without one releases them.
    if (event)
        return;
    // The member is emptied first, so that nothing called from the hook's teardown can reach it
    // through the button.
    if (const auto hook = std::exchange(sndMgr, nullptr))
        hook->destroy();
    setHitArea(nullptr);
}

bool UIButton::showOptionalLook(std::string_view name)
{
    // A missing look leaves the present one in place, so a button may do without these looks. "up"
    // is requested without this test.
    if (!stateMgr().contains(name))
        return false;
    setState(name);
    return true;
}

void UIButton::playOverSound() const
{
    if (sndMgr && sndMgr->askOver)
        sndMgr->askOver();
}

bool UIButton::isOverLook(const Event* event) const
{
    // A null event or one of another kind gives null here, which counts as not over the button and
    // leads askMouseUp() to "up".
    const auto* pointer = dynamic_cast<const MouseEvent*>(event);
    const auto look = view();
    return pointer && look && look->hitTestPoint(pointer->stagePosition);
}

} // namespace glisk
