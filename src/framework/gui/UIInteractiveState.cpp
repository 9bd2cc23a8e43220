/*
 * Gives an interactive look its hash id and stopped clips at construction, announces its
 * initialisation on the shared dispatcher, and at the end forgets the owner before the children
 * go.
 */
#include "framework/gui/UIInteractiveState.hpp"

#include "framework/gui/GUIDispatcher.hpp"
#include "framework/gui/events/UIInteractiveStateEvent.hpp"
#include "framework/utils/GUIUtils.hpp"
#include "framework/utils/UtilsMovieClip.hpp"
#include "framework/utils/UtilsObject.hpp"

namespace glisk {

void UIInteractiveState::construct()
{
    Sprite::construct();
    m_hashId = UtilsObject::generateHashCode(*this);
    UtilsMovieClip::recursiveStop(*this);
}

void UIInteractiveState::initialize(const Value&)
{
    GUIDispatcher::getInstance().dispatchEvent(UIInteractiveStateEvent(UIInteractiveStateEvent::INITIALIZE));
}

void UIInteractiveState::destroyState()
{
    m_contener.reset();
    cleanChildren();
}

void UIInteractiveState::cleanChildren()
{
    // The flag is set before the teardown starts, so a repeated or nested call does not run it
    // again.
    if (!std::exchange(m_cleaned, true))
        GUIUtils::recursiveDestroy(*this);
}

} // namespace glisk
