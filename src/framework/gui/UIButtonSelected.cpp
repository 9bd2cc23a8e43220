/*
 * Adds a selected mode to the button's looks. While m_selected is set, the pointer hooks lead to
 * the selected looks or do nothing; otherwise they go to UIButton. select() and unselect() change
 * the flag first, then pick a look by whether the event lies over the shown one.
 */
#include "framework/gui/UIButtonSelected.hpp"

namespace glisk {

void UIButtonSelected::select(const Event* event)
{
    m_selected = true;
    if (isOverLook(event))
        askOverSelected();
    else
        askSelected();
}

void UIButtonSelected::unselect(const Event* event)
{
    m_selected = false;
    if (isEnabled() && isOverLook(event) && stateMgr().contains("over")) {
        setMouseEnabled(true);
        // Passes no event, so that the switch back makes no sound.
        askOver();
    } else {
        askUnselected();
    }
}

bool UIButtonSelected::switchSelectOnClick(const Event* event)
{
    if (m_selected)
        unselect(event);
    else
        select(event);
    return m_selected;
}

void UIButtonSelected::askUp(const Event* event)
{
    if (m_selected)
        askSelected(event);
    else
        UIButton::askUp(event);
}

void UIButtonSelected::askOver(const Event* event)
{
    if (m_selected)
        askOverSelected(event);
    else
        UIButton::askOver(event);
}

void UIButtonSelected::askDown(const Event* event)
{
    if (!m_selected)
        UIButton::askDown(event);
}

void UIButtonSelected::askMouseUp(const Event* event)
{
    if (!m_selected)
        UIButton::askMouseUp(event);
}

void UIButtonSelected::askOverSelected(const Event* event)
{
    if (event)
        playOverSound();
    // When "overSelected" is shown, pointer input is left as it is, so a later askUp() can still
    // move on to askSelected(), which switches it off.
    if (!showOptionalLook("overSelected"))
        askSelected(event);
}

void UIButtonSelected::askSelected(const Event*)
{
    setState("selected");
    setPointerInput(false);
}

void UIButtonSelected::askUnselected(const Event*)
{
    if (!isEnabled())
        return;
    setMouseEnabled(true);
    askUp();
}

} // namespace glisk
