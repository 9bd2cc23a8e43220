#pragma once

#include "services/veska/shop/VeskaOffersSection.hpp"

namespace glisk {

/// Offers a video on the host page, and uses the energy item that it brings.
class VeskaOffersVideoEnergy : public VeskaOffersSection
{
public:
    static constexpr std::string_view SYMBOL = "net.tarvik.veska.VeskaOffersVideoEnergyInstance";

    void ready(const Event* event = nullptr) override;
    /// Always refuses: it closes by itself, after the video or by its close button.
    bool askClose() override;
    /// Waits for the video's reward.
    void openOffers() override;

protected:
    void onDialogClosed() override;
};

} // namespace glisk
