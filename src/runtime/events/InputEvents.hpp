#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/events/Event.hpp"

namespace glisk {

class MouseEvent : public Event
{
public:
    static constexpr EventType CLICK = "click";
    static constexpr EventType MOUSE_DOWN = "mouseDown";
    static constexpr EventType MOUSE_UP = "mouseUp";
    static constexpr EventType MOUSE_MOVE = "mouseMove";
    static constexpr EventType MOUSE_OVER = "mouseOver";
    static constexpr EventType MOUSE_OUT = "mouseOut";
    /// The pointer entered or left an object together with its descendants. These two do not bubble.
    static constexpr EventType ROLL_OVER = "rollOver";
    static constexpr EventType ROLL_OUT = "rollOut";

    explicit MouseEvent(EventType type, Point onStage = {})
        : Event(type, type != ROLL_OVER && type != ROLL_OUT), stagePosition(onStage)
    {}

    Point stagePosition;
};

/// Bubbles from the object that has the focus to the stage, then goes to Runtime::application().
class KeyboardEvent : public Event
{
public:
    static constexpr EventType KEY_DOWN = "keyDown";
    static constexpr EventType KEY_UP = "keyUp";

    static constexpr int BACKSPACE = 8;
    static constexpr int TAB = 9;
    static constexpr int ENTER = 13;
    static constexpr int SPACE = 32;
    static constexpr int END = 35;
    static constexpr int HOME = 36;
    static constexpr int LEFT = 37;
    static constexpr int UP = 38;
    static constexpr int RIGHT = 39;
    static constexpr int DOWN = 40;
    static constexpr int DELETE = 46;
    static constexpr int BACK = 16777238;

    KeyboardEvent(EventType type, int key, int character = 0)
        : Event(type, true), keyCode(key), charCode(character)
    {}

    /// Letters and digits have the code of their capital in ASCII.
    int keyCode;
    int charCode;
};

/// Typed text, on the object that has the focus.
class TextEvent : public Event
{
public:
    static constexpr EventType TEXT_INPUT = "textInput";

    explicit TextEvent(std::string typed) : Event(TEXT_INPUT, true), text(std::move(typed)) {}

    std::string text;
};

} // namespace glisk
