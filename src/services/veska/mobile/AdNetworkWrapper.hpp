#pragma once

#include "framework/event/Subscriptions.hpp"
#include "services/veska/mobile/VeskaAdMobileMgrEvent.hpp"

namespace glisk {

class AdNetwork;

/// Base of the wrappers, which turn a network's own outcomes into VeskaAdMobileMgrEvent.
class AdNetworkWrapper : public EventDispatcher
{
protected:
    using AdEvent = VeskaAdMobileMgrEvent;

    struct Translation
    {
        EventType outcome;
        EventType event;
    };

    /// In place of any earlier translations.
    void translate(const AdNetwork& network, std::initializer_list<Translation> translations);
    void stopTranslating() { m_relays.clear(); }

private:
    Subscriptions m_relays;
};

} // namespace glisk
