/*
 * Wraps AdMob for one advertisement: create() looks for the network, construct() prepares it, and
 * showAdd() relays its outcomes as the common events.
 */
#include "services/veska/mobile/AdMobMgr.hpp"

#include "framework/system/Config.hpp"
#include "framework/utils/UtilsSystem.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/outside/AdNetworks.hpp"
#include "runtime/outside/OutsideServices.hpp"

namespace glisk {
namespace {

// Held by the runtime and not by the wrapper, since every advertisement has a new wrapper but
// init() must run once.
struct AdMobSession
{
    bool initialised = false;
};

} // namespace

Ref<AdMobMgr> AdMobMgr::create()
{
    AdMob* network = runtime().outside().find<AdMob>();
    return network ? make<AdMobMgr>(*network) : nullptr;
}

void AdMobMgr::construct()
{
    AdNetworkWrapper::construct();
    if (!std::exchange(runtime().state<AdMobSession>().initialised, true))
        m_network.init(Config::get("admobPublisherID").toString());
    // Outside a debug version the list stays empty.
    if (UtilsSystem::isDebugVersion())
        m_testDevices = m_network.testDeviceIds();
}

void AdMobMgr::showAdd(std::string_view)
{
    // Set up before the request, so that no early outcome is lost. RECEIVED and SCREEN_PRESENTED
    // both become AD_RECEIVED, so one advertisement can report it twice.
    translate(m_network, {{AdMob::RECEIVED, AdEvent::AD_RECEIVED},
                          {AdMob::FAILED_TO_RECEIVE, AdEvent::RECEIVE_FAILED},
                          {AdMob::LEAVE_APPLICATION, AdEvent::CLICK_AD},
                          {AdMob::SCREEN_DISMISSED, AdEvent::CLOSE_AD},
                          {AdMob::SCREEN_PRESENTED, AdEvent::AD_RECEIVED}});
    m_interstitial = true;
    m_network.showInterstitial(m_testDevices);
}

void AdMobMgr::destroyAd()
{
    m_network.destroyAd();
}

} // namespace glisk
