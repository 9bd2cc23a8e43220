#pragma once

#include "framework/gui/PopUpContentNx.hpp"
#include "services/veska/mobile/VeskaMessageFBMobileData.hpp"

namespace glisk {

/// The pop-up that asks the player to connect, and shows how that goes.
class VeskaMessageFBMobile : public PopUpContentNx
{
public:
    using PopUpContentNx::initialize;
    void initialize(VeskaMessageFBMobileData datas);
    void ready(const Event* event = nullptr) override;

    /// Goes back to the question. Does nothing while it opens or closes.
    void setStateConnect();

private:
    VeskaMessageFBMobileData m_datas;
};

} // namespace glisk
