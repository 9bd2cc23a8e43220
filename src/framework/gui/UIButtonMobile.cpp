/*
 * Keeps a button hidden while the setting "android" is on: construct() notes the setting, added()
 * hides the button on entry, and setVisible() turns down later requests to show it.
 */
#include "framework/gui/UIButtonMobile.hpp"

#include "framework/system/Config.hpp"

namespace glisk {

namespace {

bool isHiddenByConfig()
{
    return Config::get("android").toBool();
}

} // namespace

void UIButtonMobile::construct()
{
    UIButton::construct();
    doAddedToStage = isHiddenByConfig();
}

void UIButtonMobile::added(const Event* event)
{
    UIButton::added(event);
    if (doAddedToStage)
        setVisible(false);
}

void UIButtonMobile::setVisible(bool visible)
{
    UIButton::setVisible(visible && !isHiddenByConfig());
}

} // namespace glisk
