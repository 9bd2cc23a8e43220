#pragma once

#include "services/veska/VeskaGiftsModuleDatas.hpp"
#include "services/veska/shop/VeskaSection.hpp"

namespace glisk {

class Timer;

/// The section in which the player picks a gift to send.
class VeskaGiftsModule : public VeskaSection
{
public:
    static constexpr std::string_view SYMBOL = "net.tarvik.veska.VeskaGiftsModuleInstance";

    using VeskaSection::initialize;
    void initialize(VeskaGiftsModuleDatas datas) { m_datas = std::move(datas); }
    void ready(const Event* event = nullptr) override;
    void destroy(const Event* event = nullptr) override;

    void openSendGiftPopup();
    /// These three do nothing once the sending pop-up has closed.
    void onCancelGift();
    void onValidGift();
    void onFailedGift();

private:
    VeskaGiftsModuleDatas m_datas;
    /// Closes the sending pop-up a little after the page's cancel.
    Ref<Timer> m_cancelTimer;
};

} // namespace glisk
