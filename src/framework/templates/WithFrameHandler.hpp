#pragma once

#include "runtime/events/Listener.hpp"

namespace glisk {

/// Gives a dispatcher at most one per-frame handler, called on the display tree or off it.
template <class Base>
class WithFrameHandler : public Base
{
public:
    /// `setOnEF({this, &T::method})` replaces the handler and `setOnEF({})` detaches it.
    virtual void setOnEF(const Listener& handler)
    {
        if (m_onEF)
            this->removeEventListener(Event::ENTER_FRAME, m_onEF);
        if (handler) {
            m_onEF = handler;
            this->addEventListener(Event::ENTER_FRAME, m_onEF);
        }
    }

    /// The handler last attached, even when it has been detached since.
    const Listener& onEF() const { return m_onEF; }

private:
    Listener m_onEF;
};

} // namespace glisk
