/*
 * Turns roll-over, roll-out, press and release into a switch between the children "up", "over" and
 * "down", which all stay in the container and differ only in visibility.
 */
#include "runtime/display/SimpleButton.hpp"

#include "runtime/events/InputEvents.hpp"

namespace glisk {

void SimpleButton::construct()
{
    Sprite::construct();
    setButtonMode(true);
    setMouseChildren(false);
    if (const auto hit = find("hit")) {
        hit->setVisible(false);
        setHitArea(hit);
    }

    constexpr std::pair<EventType, std::string_view> LOOKS[] = {{MouseEvent::ROLL_OVER, "over"},
                                                                {MouseEvent::ROLL_OUT, "up"},
                                                                {MouseEvent::MOUSE_DOWN, "down"},
                                                                {MouseEvent::MOUSE_UP, "over"}};
    // The captured names view string literals, so they stay valid after this local table is gone.
    for (const auto& look : LOOKS)
        addEventListener(look.first, {this, [this, name = look.second] { showLook(name); }});
    showLook("up");
}

void SimpleButton::showLook(std::string_view name)
{
    // With neither the requested look nor "up" present, the looks that do exist are hidden.
    const std::string_view shown = find(name) ? name : "up";
    for (const std::string_view each : {"up", "over", "down"}) {
        if (const auto look = find(each))
            look->setVisible(each == shown);
    }
}

} // namespace glisk
