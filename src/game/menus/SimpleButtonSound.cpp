/*
 * Plays a sound when the pointer moves onto the button, but only while the button is on the stage.
 */
#include "game/menus/SimpleButtonSound.hpp"

#include "framework/tools/SoundManager.hpp"
#include "runtime/events/InputEvents.hpp"

namespace glisk {

void SimpleButtonSound::construct()
{
    SimpleButton::construct();
    addEventListener(MouseEvent::MOUSE_OVER, {this, &SimpleButtonSound::onOver});
}

void SimpleButtonSound::onOver()
{
    if (stage())
        SoundManager::playSound("_btn1");
}

} // namespace glisk
