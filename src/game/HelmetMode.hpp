#pragma once

#include "game/lvld/Landing.hpp"
#include "runtime/core/Object.hpp"

namespace glisk {

class Gmgr;
class KeyboardEvent;
class Sprite;
class UIButton;

/// Lets a player of the browser edition put on a helmet from their stock, which makes every landing a good
/// one until it has taken a crash. No edition switches it on.
class HelmetMode : public Object
{
public:
    /// The run screen's helmet panel, and the button within it.
    static constexpr std::string_view PANEL = "activeHelmet_btn";

    /// The switch, off at every start. It is read when a run starts.
    static bool& switchedOn();
    static bool isOn();
    /// Whether the controls are to be locked while the rider stops.
    static bool locksAtEndOfRun();
    static Ref<UIButton> buttonOf(const Gmgr& screen);

    explicit HelmetMode(Gmgr& screen);

    bool isActive() const { return m_active; }
    /// The landing of a rider who wears the helmet. A crash costs it.
    Landing protect(Landing code);

    void refreshCount();
    /// Whether the space key and the button are heard.
    void setControlsEnabled(bool enabled);
    void destroy();

protected:
    void construct() override;

private:
    void onKey(const KeyboardEvent& event);
    void putOn();

    Weak<Gmgr> m_screen;
    bool m_active = false;
};

} // namespace glisk
