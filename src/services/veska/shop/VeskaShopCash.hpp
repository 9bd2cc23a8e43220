#pragma once

#include "services/veska/shop/VeskaOffersSection.hpp"

namespace glisk {

struct VeskaCashPack;

/// The section in which cash is bought. The payment itself happens on the host page.
class VeskaShopCash : public VeskaOffersSection
{
public:
    static constexpr std::string_view SYMBOL = "net.tarvik.veska.shop.VeskaShopCashInstance";

    void ready(const Event* event = nullptr) override;
    bool askClose() override;

    /// Waits for the cash. Whatever the balance has grown by is credited, so the pack does not matter.
    void buyPack(const VeskaCashPack& pack);

protected:
    void onDialogClosed() override;

private:
    bool m_paying = false;
};

} // namespace glisk
