#pragma once

#include "framework/event/Subscriptions.hpp"

namespace glisk {

class Timer;
class VeskaAdMobileInterS;

/// Base of the drivers. A driver runs one advertisement of one network in the view, turns what happens into
/// analytics events, and closes the view at the latest when its time-out ends.
///
/// Closing the view destroys the driver inside the call. It stays allocated to the end of the frame and keeps
/// its wrapper, so an override may go on after its base.
class VeskaAdMobileMgr : public Object
{
public:
    /// Milliseconds of the application's being active.
    static constexpr int TIME_OUT = 30000;

    /// The network's id in analytics.
    virtual std::string_view getRegieId() const { return {}; }
    virtual void initialize(VeskaAdMobileInterS& view);

    void onWebViewError(const Event* event = nullptr) { closeView(event); }
    void onWebViewComplete(const Event* event = nullptr);
    void onClickOnAd(const Event* = nullptr) { onClickExit(nullptr); }
    virtual void onClickExit(const Event* event = nullptr);
    virtual void destroy();

protected:
    /// The view's look once the advertisement is ready.
    enum class TargetMode
    {
        Display,
        Invisible
    };

    /// Null before initialize() and after destroy().
    Ref<VeskaAdMobileInterS> target() const { return m_target.lock(); }
    void setTarget(const Ref<VeskaAdMobileInterS>& view) { m_target = view; }

    virtual void onError(const Event* event = nullptr);
    virtual void onAdReadyComplete(const Event* event = nullptr);
    void onDeactivate();
    void onReactivate();
    void startTimeOut();
    virtual void onTimeOut(const Event* event = nullptr);
    void clearTimeOut();

    void track(std::string_view action) const;
    void showTargetMode();
    void closeView(const Event* event = nullptr);

    TargetMode targetMode = TargetMode::Display;
    /// What a driver hears of its network; destroy() ends it.
    Subscriptions networkListeners;

private:
    Weak<VeskaAdMobileInterS> m_target;
    Ref<Timer> m_timeOut;
    Subscriptions m_lifecycleListeners;
};

} // namespace glisk
