/*
 * Relays a network's listed outcomes as events of the wrapper.
 */
#include "services/veska/mobile/AdNetworkWrapper.hpp"

#include "runtime/outside/AdNetworks.hpp"

namespace glisk {

void AdNetworkWrapper::translate(const AdNetwork& network, std::initializer_list<Translation> translations)
{
    stopTranslating();
    for (const Translation& translation : translations) {
        // The event type is copied, because the list no longer exists when an outcome arrives.
        m_relays.add(network.outcomes(), translation.outcome,
                     {this, [this, type = translation.event] { dispatchEvent(AdEvent(type)); }});
    }
}

} // namespace glisk
