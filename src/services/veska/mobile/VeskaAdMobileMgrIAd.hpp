#pragma once

#include "services/veska/mobile/VeskaAdMobileMgr.hpp"

namespace glisk {

class IAdMgr;

/// Shows an interstitial from iAd, or else a banner with the view's exit button. Without the network it waits
/// for the time-out.
class VeskaAdMobileMgrIAd : public VeskaAdMobileMgr
{
public:
    std::string_view getRegieId() const override;
    void initialize(VeskaAdMobileInterS& view) override;
    void onClickExit(const Event* event = nullptr) override;
    void destroy() override;

protected:
    void onError(const Event* event = nullptr) override;
    /// Not tracked.
    void onAdReadyComplete(const Event* = nullptr) override { showTargetMode(); }
    void onTimeOut(const Event* event = nullptr) override;

private:
    Ref<IAdMgr> m_wrapper;
};

} // namespace glisk
