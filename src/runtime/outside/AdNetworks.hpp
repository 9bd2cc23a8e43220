#pragma once

#include "runtime/events/EventDispatcher.hpp"

namespace glisk {

/// What the advertisement networks share: each shows its own screen, and reports by events, never inside the
/// call that asked.
class AdNetwork
{
public:
    virtual ~AdNetwork() = default;

    EventDispatcher& outcomes() const { return *m_outcomes; }

private:
    Ref<EventDispatcher> m_outcomes = make<EventDispatcher>();
};

class Chartboost : public AdNetwork
{
public:
    static constexpr EventType CACHED = "cached";
    /// Ends caching or showing.
    static constexpr EventType FAILED_TO_LOAD = "failedToLoad";
    static constexpr EventType CLICKED = "clicked";
    /// One closing sends both, in this order.
    static constexpr EventType DISMISSED = "dismissed";
    static constexpr EventType CLOSED = "closed";

    virtual void startSession(const std::string& appId, const std::string& appSignature) = 0;
    virtual void cacheInterstitial() = 0;
    virtual bool hasCachedInterstitial() const = 0;
    /// Uses the cached one up.
    virtual void showInterstitial() = 0;
};

class AdMob : public AdNetwork
{
public:
    static constexpr EventType RECEIVED = "received";
    static constexpr EventType FAILED_TO_RECEIVE = "failedToReceive";
    static constexpr EventType SCREEN_PRESENTED = "screenPresented";
    static constexpr EventType SCREEN_DISMISSED = "screenDismissed";
    /// The player followed the advertisement.
    static constexpr EventType LEAVE_APPLICATION = "leaveApplication";

    virtual void init(const std::string& adUnitId) = 0;
    virtual std::vector<std::string> testDeviceIds() const = 0;
    /// Fetches one, and shows it when it has come.
    virtual void showInterstitial(const std::vector<std::string>& testDevices) = 0;
    virtual void destroyAd() = 0;
};

class IAd : public AdNetwork
{
public:
    static constexpr EventType BANNER_LOADED = "bannerLoaded";
    static constexpr EventType BANNER_FAILED = "bannerFailed";
    static constexpr EventType BANNER_ACTION_BEGUN = "bannerActionBegun";
    static constexpr EventType BANNER_ACTION_FINISHED = "bannerActionFinished";
    static constexpr EventType INTERSTITIAL_LOADED = "interstitialLoaded";
    static constexpr EventType INTERSTITIAL_UNLOADED = "interstitialUnloaded";
    static constexpr EventType INTERSTITIAL_FAILED = "interstitialFailed";
    static constexpr EventType INTERSTITIAL_ACTION_BEGUN = "interstitialActionBegun";
    static constexpr EventType INTERSTITIAL_ACTION_FINISHED = "interstitialActionFinished";

    /// False where the device has the network but cannot be served.
    virtual bool isAvailable() const = 0;
    virtual bool isInterstitialAvailable() const = 0;
    virtual void showInterstitial() = 0;
    /// `style` means something only to the network.
    virtual void showBanner(const std::string& position, int style) = 0;
    virtual void removeBanner() = 0;
    /// Both may come after release().
    virtual void cancelBannerAction() = 0;
    virtual void cancelInterstitialAction() = 0;
    virtual void release() = 0;
};

} // namespace glisk
