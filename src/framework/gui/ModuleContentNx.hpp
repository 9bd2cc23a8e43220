#pragma once

#include "framework/gui/UIStateContener.hpp"
#include "framework/gui/events/UIContentEvent.hpp"

namespace glisk {

class Tween;

/// A screen that opens, lets the player act and closes. Its looks are the transitions "openS" and "closeS",
/// both optional, and the interactive look "interS". Leaving the stage does not tear it down.
///
/// A subclass keeps its data and fills the interactive look, which exists only from ready() to close():
///
///     void Prize::ready(const Event* event)
///     {
///         PopUpContentNx::ready(event);
///         view<PrizeInterS>()->show(m_prize);
///     }
class ModuleContentNx : public UIStateContener
{
public:
    static constexpr std::string_view OPEN_STATE = "openS";
    static constexpr std::string_view INTER_STATE = "interS";
    static constexpr std::string_view CLOSE_STATE = "closeS";

    /// Shows the first look. Throws Error when there is no "interS".
    virtual void initStates();
    /// Also tells the shown look its owner, whether or not it changed.
    bool setState(std::string_view state) override;

    /// Opens it, or makes it ready at once when it has no opening transition.
    virtual void launch();
    virtual void open();
    /// Shows the interactive look and sends UIContentEvent::READY_TO_DISPLAY.
    virtual void ready(const Event* event = nullptr);
    /// Destroys the shown look and plays the closing transition, if any, up to hide(). Does nothing once
    /// it has closed or been destroyed.
    virtual void close(const Event* event = nullptr);
    /// The closing is over.
    virtual void hide(const Event* event = nullptr);
    /// The first call sends UIContentEvent::DESTROY.
    void destroy(const Event* event = nullptr) override;

    /// True from close() on.
    bool isClosing() const { return m_closing; }
    bool isDestroyed() const { return m_destroyed; }

protected:
    void construct() override;
    void removedFromStage(const Event*) override {}

    /// A tween for the transition to drive; none by default.
    virtual Ref<Tween> getOpenTween() { return nullptr; }
    virtual Ref<Tween> getCloseTween() { return nullptr; }
    virtual void askGC();

private:
    void runTransition(const Listener& onEnd, Ref<Tween> tween);

    bool m_closing = false;
    bool m_hidden = false;
    bool m_destroyed = false;
};

} // namespace glisk
