#pragma once

#include "runtime/events/EventDispatcher.hpp"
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
    void stopTranslating();

private:
    Ref<EventDispatcher> m_outcomes;
    std::vector<std::pair<EventType, Listener>> m_listeners;
};

} // namespace glisk
