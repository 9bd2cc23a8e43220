#pragma once

#include "runtime/display/DisplayObject.hpp"

namespace glisk {

/// Turns what the window or a test reports into events on the display tree. Positions are screen pixels.
class Input
{
public:
    void movePointer(Point position);
    void pressPointer();
    void releasePointer();
    /// Moves, presses and releases.
    void click(Point position);
    /// The pointer left the window.
    void leave();

    void keyDown(int keyCode, int charCode = 0);
    void keyUp(int keyCode, int charCode = 0);
    void type(std::string_view text);

    Point pointer() const { return m_pointer; }
    /// The object that a press there would reach; the stage when there is none.
    static Ref<DisplayObject> targetAt(Point position);
    bool showsHandCursor() const;

    Ref<DisplayObject> focus() const;
    void setFocus(const Ref<DisplayObject>& object);

    /// Notices objects that came or went under a resting pointer.
    void refreshHover();

private:
    /// An object and its ancestors, as they stood.
    using Path = std::vector<Weak<DisplayObject>>;

    void hover(const Ref<DisplayObject>& target);
    void send(EventType type, DisplayObject& target) const;
    void sendKey(const Event& event) const;

    static constexpr double FAR_AWAY = -1e6;

    Point m_pointer{FAR_AWAY, FAR_AWAY};
    bool m_inside = false;
    Path m_hovered;
    Path m_pressed;
    Weak<DisplayObject> m_focus;
};

} // namespace glisk
