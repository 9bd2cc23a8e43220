#pragma once

#include "services/veska/mobile/VeskaAdMobileMgr.hpp"

namespace glisk {

class AdMobMgr;

/// Waits for an advertisement from AdMob; once that has come, a click anywhere on the stage ends it too.
/// On a device without the network it waits for the time-out.
class VeskaAdMobileMgrAdMob : public VeskaAdMobileMgr
{
public:
    std::string_view getRegieId() const override;
    void initialize(VeskaAdMobileInterS& view) override;
    void onClickExit(const Event* event = nullptr) override;
    void destroy() override;

protected:
    void onAdReadyComplete(const Event* event = nullptr) override;

private:
    Ref<AdMobMgr> m_wrapper;
};

} // namespace glisk
