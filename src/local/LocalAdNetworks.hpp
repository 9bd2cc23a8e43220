#pragma once

#include "local/StandIn.hpp"
#include "runtime/outside/AdNetworks.hpp"

namespace glisk {

class StandInDialog;

/// Base of the advertisement stand-ins, which show a house card that its button "adClose" closes. Told to
/// refuse or fail, they report a failure; to answer garbage, outcomes out of place and twice, with no card.
class HouseAds : public StandIn
{
protected:
    using StandIn::StandIn;

    /// Replaces any card that is up.
    void showCard(std::function<void()> onClosed);
    void removeCard();

private:
    Weak<StandInDialog> m_card;
};

/// The service "chartboost".
class LocalChartboost final : public HouseAds, public Chartboost
{
public:
    LocalChartboost() : HouseAds("chartboost") {}

    void startSession(const std::string& appId, const std::string& appSignature) override;
    void cacheInterstitial() override;
    bool hasCachedInterstitial() const override { return m_cached; }
    void showInterstitial() override;

private:
    bool m_cached = false;
};

/// The service "admob".
class LocalAdMob final : public HouseAds, public AdMob
{
public:
    LocalAdMob() : HouseAds("admob") {}

    void init(const std::string& adUnitId) override;
    std::vector<std::string> testDeviceIds() const override { return {"local"}; }
    void showInterstitial(const std::vector<std::string>& testDevices) override;
    void destroyAd() override;
};

/// The service "iad". Told to refuse "isInterstitialAvailable", it has only banners; the card stands for
/// both.
class LocalIAd final : public HouseAds, public IAd
{
public:
    LocalIAd() : HouseAds("iad") {}

    bool isAvailable() const override;
    bool isInterstitialAvailable() const override;
    void showInterstitial() override;
    void showBanner(const std::string& position, int style) override;
    void removeBanner() override;
    void cancelBannerAction() override;
    void cancelInterstitialAction() override;
    void release() override;

private:
    void show(const std::string& call, Value args, EventType loaded, EventType failed, EventType closed);
};

} // namespace glisk
