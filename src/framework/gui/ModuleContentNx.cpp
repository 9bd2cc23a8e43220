/*
 * Drives a screen from its opening look through the interactive one to its closing look. launch()
 * and close() start a transition if there is a look for it, and its END event leads to ready() or
 * hide(); without one they call these directly, with no event. Three flags guard the path, since
 * looks and listeners can call back into the module at any step.
 */
#include "framework/gui/ModuleContentNx.hpp"

#include "framework/gui/UITransitionState.hpp"
#include "framework/gui/events/ModuleEvent.hpp"
#include "framework/utils/UtilsSystem.hpp"
#include "runtime/core/Error.hpp"

namespace glisk {

namespace {

void stopWaitingForEnd(const Event* event, const Listener& listener)
{
    // The event is null when the step was called directly, with no transition to stop listening
    // to.
    if (event && event->target())
        event->target()->removeEventListener(UITransitionStateEvent::END, listener);
}

} // namespace

void ModuleContentNx::construct()
{
    UIStateContener::construct();
    addEventListener(ModuleEvent::DOCLOSE, {this, &ModuleContentNx::close});
    initStates();
}

void ModuleContentNx::initStates()
{
    if (!stateMgr().contains(INTER_STATE))
        throw Error("{} is a module, and needs a <look> named \"{}\"", className(), INTER_STATE);
    // launch() makes the same choice, so the look shown first is the one it then plays or makes
    // ready.
    setState(stateMgr().contains(OPEN_STATE) ? OPEN_STATE : INTER_STATE);
}

bool ModuleContentNx::setState(std::string_view state)
{
    const bool changed = UIStateContener::setState(state);
    if (const auto look = view<UIState>())
        look->setContener(this);
    return changed;
}

void ModuleContentNx::launch()
{
    if (m_closing || m_destroyed)
        return;
    if (stateMgr().contains(OPEN_STATE))
        open();
    else
        ready();
}

void ModuleContentNx::open()
{
    runTransition({this, &ModuleContentNx::ready}, getOpenTween());
}

void ModuleContentNx::ready(const Event* event)
{
    stopWaitingForEnd(event, {this, &ModuleContentNx::ready});
    setState(INTER_STATE);
    dispatchEvent(UIContentEvent(UIContentEvent::READY_TO_DISPLAY));
}

void ModuleContentNx::close(const Event*)
{
    if (m_hidden || m_destroyed)
        return;
    // Listeners called below may drop the last reference to the module.
    const auto held = ref(this);
    const bool hasTransition = stateMgr().contains(CLOSE_STATE);
    // A look's teardown may ask for the closing again; only the closing transition can be restarted.
    if (std::exchange(m_closing, true) && !(hasTransition && getStateToString() == CLOSE_STATE))
        return;

    if (const auto look = view<UIState>())
        look->destroy();
    // Tearing down the look may have destroyed the module, which must then show no closing look.
    if (m_destroyed)
        return;
    if (hasTransition) {
        setState(CLOSE_STATE);
        runTransition({this, &ModuleContentNx::hide}, getCloseTween());
    } else {
        hide();
    }
}

void ModuleContentNx::hide(const Event* event)
{
    // Set first, so that a close() from here on returns at once.
    m_hidden = true;
    stopWaitingForEnd(event, {this, &ModuleContentNx::hide});
}

void ModuleContentNx::destroy(const Event* event)
{
    const auto held = ref(this);
    // The flag is set before the event goes out, so a listener that calls destroy() again does not
    // send a second one. The teardown below runs at every call.
    if (!std::exchange(m_destroyed, true))
        dispatchEvent(UIContentEvent(UIContentEvent::DESTROY));
    if (const auto transition = view<UITransitionState>())
        transition->destroy();
    UIStateContener::destroy(event);
    askGC();
}

void ModuleContentNx::askGC()
{
    UtilsSystem::gc();
}

void ModuleContentNx::runTransition(const Listener& onEnd, Ref<Tween> tween)
{
    const auto transition = view<UITransitionState>();
    if (!transition)
        throw Error("the look \"{}\" of {} must have the base UITransitionState", getStateToString(),
                    className());
    // Subscribed before the start, so that an END sent from within start() is not missed.
    transition->addEventListener(UITransitionStateEvent::END, onEnd);
    transition->start(std::move(tween));
}

} // namespace glisk
