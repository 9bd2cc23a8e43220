#include "services/veska/mobile/AdNetworkWrapper.hpp"

#include "runtime/outside/AdNetworks.hpp"

namespace glisk {

void AdNetworkWrapper::translate(const AdNetwork& network, std::initializer_list<Translation> translations)
{
    stopTranslating();
    m_outcomes = ref(&network.outcomes());
    for (const Translation& translation : translations) {
        const Listener relay{this, [this, type = translation.event] { dispatchEvent(AdEvent(type)); }};
        m_outcomes->addEventListener(translation.outcome, relay);
        m_listeners.emplace_back(translation.outcome, relay);
    }
}

void AdNetworkWrapper::stopTranslating()
{
    for (const auto& [outcome, relay] : std::exchange(m_listeners, {}))
        m_outcomes->removeEventListener(outcome, relay);
}

} // namespace glisk
