#pragma once

#include "framework/gui/PopUpContentNx.hpp"
#include "services/veska/mobile/VeskaAdMobileData.hpp"

namespace glisk {

/// The pop-up that covers the game for the length of an advertisement. It starts the driver once it is open.
class VeskaAdMobile : public PopUpContentNx
{
public:
    static constexpr std::string_view SYMBOL = "net.tarvik.veska.mobile.VeskaAdMobileInstance";

    void setAd(VeskaAdMobileData data) { m_data = std::move(data); }
    void ready(const Event* event = nullptr) override;

private:
    VeskaAdMobileData m_data;
};

} // namespace glisk
