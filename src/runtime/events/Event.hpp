#pragma once

#include <string>
#include <string_view>

namespace glisk {

class EventDispatcher;

using EventType = std::string_view;

/// Lives on the stack for the length of its dispatch; a listener copies what it wants to keep.
class Event
{
public:
    /// Every frame, to each object that listens for it, on the display tree or not.
    static constexpr EventType ENTER_FRAME = "enterFrame";
    static constexpr EventType ADDED_TO_STAGE = "addedToStage";
    /// Sent while the object is still in place.
    static constexpr EventType REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr EventType COMPLETE = "complete";
    static constexpr EventType CHANGE = "change";
    static constexpr EventType FOCUS_IN = "focusIn";
    static constexpr EventType FOCUS_OUT = "focusOut";
    /// On Runtime::application().
    static constexpr EventType ACTIVATE = "activate";
    static constexpr EventType DEACTIVATE = "deactivate";
    /// On the stage.
    static constexpr EventType MOUSE_LEAVE = "mouseLeave";
    static constexpr EventType FULL_SCREEN = "fullScreen";

    explicit Event(EventType type, bool bubbles = false) : m_type(type), m_bubbles(bubbles) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event();

    const std::string& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }

    /// The object it was dispatched on.
    EventDispatcher* target() const { return m_target; }
    /// The object whose listeners are being called.
    EventDispatcher* currentTarget() const { return m_currentTarget; }

    /// Lets the current target's other listeners run, but not its ancestors'.
    void stopPropagation() const { m_stopped = true; }

private:
    friend class EventDispatcher;

    std::string m_type;
    bool m_bubbles;
    mutable bool m_stopped = false;
    mutable EventDispatcher* m_target = nullptr;
    mutable EventDispatcher* m_currentTarget = nullptr;
};

} // namespace glisk
