#pragma once

#include "services/veska/mobile/AdNetworkWrapper.hpp"

namespace glisk {

class IAd;

/// The wrapper of iAd, one for each advertisement.
class IAdMgr : public AdNetworkWrapper
{
public:
    static constexpr std::string_view TRACKING_ID = "IAD";

    /// Null on a device that lacks the network or cannot be served by it.
    static Ref<IAdMgr> create();

    explicit IAdMgr(IAd& network) : m_network(network) {}

    /// An interstitial when there is one, else a banner.
    void showAd();
    /// Stops reporting, removes the advertisement and releases the network. Safe to repeat.
    void closeAd();
    bool isInterstitialAvailable() const;
    /// Cancels what the player may be doing in the advertisement.
    void onTimeOut();
    void destroy(const Event* = nullptr) { closeAd(); }

private:
    IAd& m_network;
    bool m_showing = false;
    bool m_interstitial = false;
    bool m_released = false;
};

} // namespace glisk
