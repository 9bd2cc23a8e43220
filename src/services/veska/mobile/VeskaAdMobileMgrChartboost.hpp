#pragma once

#include "services/veska/mobile/VeskaAdMobileMgr.hpp"

namespace glisk {

/// Shows the interstitial that Chartboost has cached, and has the next one cached when that ends.
class VeskaAdMobileMgrChartboost : public VeskaAdMobileMgr
{
public:
    std::string_view getRegieId() const override;
    void initialize(VeskaAdMobileInterS& view) override;
    void onClickExit(const Event* event = nullptr) override;
};

} // namespace glisk
