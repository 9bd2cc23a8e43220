#pragma once

#include "services/veska/mobile/AdNetworkWrapper.hpp"

namespace glisk {

class Chartboost;

/// The wrapper of Chartboost, one for the whole run. On a device without it, nothing is ever cached.
class ChartboostMgr : public AdNetworkWrapper
{
public:
    static constexpr std::string_view TRACKING_ID = "ChartBoost";

    /// The first call starts the network's session.
    static ChartboostMgr& getInstance();

    void cacheInterstitial();
    bool hasCachedInterstitial() const;
    void showAd(std::function<void()> callback = {});
    /// Stops reporting, has the next interstitial cached and runs the callback of showAd().
    void onCloseAd();

protected:
    void construct() override;

private:
    Chartboost* m_network = nullptr;
    std::function<void()> m_callback;
};

} // namespace glisk
