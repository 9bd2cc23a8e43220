#pragma once

#include "services/veska/VeskaOffersModule.hpp"
#include "services/veska/shop/VeskaSection.hpp"

namespace glisk {

class VeskaRewardCheck;

/// A section that sends the player to the host page, and checks for a reward when the page gives the focus
/// back.
class VeskaOffersSection : public VeskaSection, public VeskaOffersModule
{
public:
    bool askClose() override;
    /// Waits for the cash of the page's offer wall.
    void openOffers() override;

protected:
    /// Opens the waiting pop-up.
    void awaitReward(Ref<VeskaRewardCheck> check);
    void checkReward();
    void onDialogClosed() override;

private:
    Ref<VeskaRewardCheck> m_check;
};

} // namespace glisk
