/*
 * Runs a loading bar through its looks: opening transition, progress display, closing transition,
 * then the closing event. While the progress shows, a frame handler drives the look, which reads
 * the fraction from this object and calls endProgressAnim() at its end. Closing needs
 * setNextReady() and, in full animation, that end as well; both call close(), so they may come in
 * either order.
 */
#include "framework/loader/GraphicLoaderStates.hpp"

#include "framework/gui/GUIDispatcher.hpp"
#include "framework/gui/UITransitionState.hpp"
#include "framework/gui/events/UIContentEvent.hpp"
#include "framework/loader/GraphicLoaderStatesInterS.hpp"
#include "framework/loader/VornLoaderEvent.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {

void GraphicLoaderStates::launch(bool fullAnim)
{
    m_fullAnim = fullAnim;
    open();
}

void GraphicLoaderStates::open()
{
    playTransition("openS", &GraphicLoaderStates::ready);
}

void GraphicLoaderStates::playTransition(std::string_view state,
                                         void (GraphicLoaderStates::*onEnd)(const Event*))
{
    // The step is called with a null event here, which is why ready() and hide() test the event
    // before removing their listener.
    if (!stateMgr().contains(state))
        return (this->*onEnd)(nullptr);
    setState(state);
    const auto transition = view<UITransitionState>();
    if (!transition)
        throw Error("the look \"{}\" of {} must have the base UITransitionState", state, className());
    transition->addEventListener(UITransitionStateEvent::END, {this, onEnd});
    transition->start();
}

void GraphicLoaderStates::ready(const Event* event)
{
    if (event)
        event->target()->removeEventListener(UITransitionStateEvent::END,
                                             {this, &GraphicLoaderStates::ready});
    setState("interS");
    const auto look = view<GraphicLoaderStatesInterS>();
    if (!look)
        throw Error("{} needs a look \"interS\" with the base GraphicLoaderStatesInterS", className());
    // Must precede the frame handler, because the look reads its progress through this link.
    look->setContener(this);
    // launch() could only store the mode, as the progress look did not exist yet; this attaches
    // the matching handler.
    setFullAnim(m_fullAnim);
    GUIDispatcher::getInstance().dispatchEvent(VornLoaderEvent(VornLoaderEvent::LOADINGBAR_READY));
}

void GraphicLoaderStates::setProgress(double fraction)
{
    // NaN, as from 0 / 0, is dropped because clamp would let it through.
    if (!m_nextReady && !std::isnan(fraction))
        m_percentProgress = std::clamp(fraction, 0.0, 1.0);
}

void GraphicLoaderStates::setNextReady()
{
    m_nextReady = true;
    m_percentProgress = 1;
    close();
}

void GraphicLoaderStates::setFullAnim(bool fullAnim)
{
    using Look = GraphicLoaderStatesInterS;
    m_fullAnim = fullAnim;
    if (const auto look = view<Look>())
        setOnEnterFrame(guarded(look.get(), fullAnim ? &Look::updateFullAnim : &Look::updateDirect));
}

void GraphicLoaderStates::endProgressAnim()
{
    setOnEnterFrame(nullptr);
    m_animEnded = true;
    close();
}

void GraphicLoaderStates::close(const Event*)
{
    // The exchange stands last so that m_closing is set only when the other conditions allow
    // closing. A later call then stops here, and the closing transition starts once.
    if (!m_nextReady || (m_fullAnim && !m_animEnded) || std::exchange(m_closing, true))
        return;
    setOnEnterFrame(nullptr);
    if (const auto look = view<UIState>())
        look->destroy();
    playTransition("closeS", &GraphicLoaderStates::hide);
}

void GraphicLoaderStates::hide(const Event* event)
{
    Log::trace("GraphicLoaderStates::hide");
    if (event)
        event->target()->removeEventListener(UITransitionStateEvent::END, {this, &GraphicLoaderStates::hide});
    dispatchEvent(UIContentEvent(UIContentEvent::CLOSE));
}

void GraphicLoaderStates::destroy(const Event* event)
{
    if (const auto transition = view<UITransitionState>())
        transition->destroy();
    UIStateContener::destroy(event);
}

} // namespace glisk
