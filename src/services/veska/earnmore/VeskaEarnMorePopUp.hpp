#pragma once

#include "services/veska/shop/VeskaOffersSection.hpp"

namespace glisk {

/// The section of offers, gain codes and other games.
class VeskaEarnMorePopUp : public VeskaOffersSection
{
public:
    static constexpr std::string_view SYMBOL = "net.tarvik.veska.VeskaEarnMorePopUpInstance";

    /// What the server's answer to one code goes to. It reaches that code's pop-up and no later one, and is
    /// good after the section has closed.
    struct CodeCallbacks
    {
        std::function<void(const Value&)> onCheckedCode;
        std::function<void(const Value&)> onFailure;
    };

    void ready(const Event* event = nullptr) override;

    [[nodiscard]] CodeCallbacks openSendCodePopup();
};

} // namespace glisk
