/*
 * Queues pop-ups and moves them to the displayed list when the layer is free and unlocked; top
 * ones skip the queue. CLOSE or DESTROY from a pop-up leads to onPopUpClosed(), which cleans it
 * up, shows the next and enables the topmost again. Events sent on the way can call back into the
 * layer, so the lists are updated before events go out, and pop-ups are held by local references.
 */
#include "framework/gui/PopUpMgrNx.hpp"

#include "framework/gui/events/UIContentEvent.hpp"
#include "runtime/library/Class.hpp"

#include <algorithm>

namespace glisk {
namespace {

/// One that its owner destroys without closing it would otherwise hold up the queue for ever.
constexpr EventType ENDINGS[] = {PopUpContentEvent::CLOSE, UIContentEvent::DESTROY};

} // namespace

void PopUpMgrNx::addPopUp(const Ref<PopUpContentNx>& popUp, const PopUpOptions& options)
{
    for (const EventType ending : ENDINGS)
        popUp->addEventListener(ending, {this, &PopUpMgrNx::onPopUpClosed});
    popUp->isModal = options.isModal;
    popUp->mustBeCentered = options.center;
    // The new pop-up is in neither list yet, so it survives even if it is of this class.
    if (options.forceRemoveClass)
        removeAllPopupFromClass(*options.forceRemoveClass);

    if (options.isTop) {
        enableLastDisplayedPopup(false);
        // A reference of its own, in case the caller's is reset while events run.
        show(ref(popUp.get()));
    } else {
        m_queue.push_back(popUp);
        showNext();
    }
}

void PopUpMgrNx::showNext()
{
    if (m_locked || !m_displayed.empty())
        return;
    // One that was closed while it waited stays in the queue until its closing ends, and is never shown.
    const auto next = std::ranges::find_if_not(m_queue, &PopUpContentNx::isClosing);
    if (next == m_queue.end())
        return;
    // Copied, because the erase below destroys the element that the iterator points to.
    const auto popUp = *next;
    m_queue.erase(next);
    show(popUp);
}

void PopUpMgrNx::show(const Ref<PopUpContentNx>& popUp)
{
    // Listed before MODAL_ON goes out, so that a pop-up queued by a listener finds the layer taken
    // and waits.
    m_displayed.push_back(popUp);
    if (popUp->isModal)
        dispatchEvent(PopUpContentEvent(PopUpContentEvent::MODAL_ON));
    // A listener of MODAL_ON may have destroyed it, and then it must not be put on the layer.
    if (popUp->isDestroyed())
        return;
    if (popUp->isScalable) {
        popUp->setScaleX(popUp->scaleX() * m_subScale.x);
        popUp->setScaleY(popUp->scaleY() * m_subScale.y);
    }
    addChild(popUp);
    // Comes after the scaling, which changes the width. With the centre at 400 and a width of 300,
    // x becomes 250.
    if (popUp->mustBeCentered)
        popUp->setPosition({m_center.x - popUp->width() / 2, m_center.y - popUp->height() / 2});
    popUp->launch();
}

void PopUpMgrNx::onPopUpClosed(const Event& event)
{
    const auto popUp = ref(dynamic_cast<PopUpContentNx*>(event.currentTarget()));
    // Must be read before clean() undoes both. The parent tells of a pop-up that removePopup() has
    // unlisted but whose closing still plays; the list tells of one destroyed during MODAL_ON,
    // before it became a child.
    const bool wasShown = popUp->parent() == this || std::ranges::count(m_displayed, popUp) > 0;
    clean(popUp);
    if (wasShown && popUp->isModal)
        dispatchEvent(PopUpContentEvent(PopUpContentEvent::MODAL_OFF));
    showNext();
    enableLastDisplayedPopup(true);
}

void PopUpMgrNx::clean(const Ref<PopUpContentNx>& popUp)
{
    std::erase(m_queue, popUp);
    std::erase(m_displayed, popUp);
    // Must come before destroy(), whose DESTROY event would otherwise lead back into
    // onPopUpClosed().
    for (const EventType ending : ENDINGS)
        popUp->removeEventListener(ending, {this, &PopUpMgrNx::onPopUpClosed});
    removeChild(*popUp);
    popUp->destroy();
}

void PopUpMgrNx::enableLastDisplayedPopup(bool enabled)
{
    if (!m_displayed.empty())
        m_displayed.back()->setEnabled(enabled);
}

void PopUpMgrNx::removePopup(PopUpContentNx& popUp)
{
    const auto held = ref(&popUp);
    std::erase(m_queue, held);
    // It leaves the list before its closing ends, so another pop-up can be shown while its closing
    // transition plays.
    if (std::erase(m_displayed, held) > 0)
        popUp.close();
}

void PopUpMgrNx::removeCurrent()
{
    if (!m_displayed.empty())
        removePopup(*m_displayed.back());
}

void PopUpMgrNx::removeAllPopupFromClass(const Class& popUpClass)
{
    // Walks a copy, since removePopup() changes both lists.
    for (const auto& popUp : popUpsOfClass(popUpClass))
        removePopup(*popUp);
}

void PopUpMgrNx::removeAll()
{
    // Goes by the children and not by m_displayed, so pop-ups still playing their closing
    // transition are removed too.
    while (numChildren() > 0) {
        const auto topmost = children().back();
        const auto popUp = as<PopUpContentNx>(topmost);
        if (!popUp) {
            removeChild(*topmost);
            continue;
        }
        if (popUp->isModal)
            dispatchEvent(PopUpContentEvent(PopUpContentEvent::MODAL_OFF));
        clean(popUp);
    }
}

bool PopUpMgrNx::hasPopUpofClass(const Class& popUpClass) const
{
    return !popUpsOfClass(popUpClass).empty();
}

PopUpMgrNx::PopUps PopUpMgrNx::popUpsOfClass(const Class& popUpClass) const
{
    PopUps found = m_queue;
    found.insert(found.end(), m_displayed.begin(), m_displayed.end());
    std::erase_if(found, [&](const auto& popUp) { return !popUpClass.isInstance(*popUp); });
    return found;
}

void PopUpMgrNx::setGameLocked(bool locked)
{
    m_locked = locked;
    // showNext() tests the lock itself, so locking leaves the shown pop-up alone and unlocking
    // shows a waiting one.
    showNext();
}

} // namespace glisk
