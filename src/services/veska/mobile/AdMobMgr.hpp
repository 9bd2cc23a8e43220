#pragma once

#include "services/veska/mobile/AdNetworkWrapper.hpp"

namespace glisk {

class AdMob;

/// The wrapper of AdMob, one for each advertisement.
class AdMobMgr : public AdNetworkWrapper
{
public:
    static constexpr std::string_view TRACKING_ID = "AdMob";

    static constexpr std::string_view TYPE_BANNER = "BANNER";
    static constexpr std::string_view TYPE_IAB_LEADERBOARD = "IAB_LEADERBOARD";
    static constexpr std::string_view TYPE_IAB_BANNER = "IAB_BANNER";
    static constexpr std::string_view TYPE_IAB_MRECT = "IAB_MRECT";

    /// Null on a device without the network. The first one of a run initialises it.
    static Ref<AdMobMgr> create();

    explicit AdMobMgr(AdMob& network) : m_network(network) {}

    /// Asks for an interstitial, whatever the type.
    void showAdd(std::string_view type = TYPE_BANNER);
    void destroyAd();
    bool isInterstitial() const { return m_interstitial; }
    /// Stops reporting.
    void destroy() { stopTranslating(); }

protected:
    void construct() override;

private:
    AdMob& m_network;
    std::vector<std::string> m_testDevices;
    bool m_interstitial = false;
};

} // namespace glisk
