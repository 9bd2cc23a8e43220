/*
 * A pop-up that keeps its gift from initialize() until ready() passes it to the view.
 */
#pragma once

#include "framework/gui/PopUpContentNx.hpp"
#include "services/veska/gifts/VeskaGiftsMgrDatas.hpp"

namespace glisk {

/// Announces one received gift.
class VeskaGiftsModuleReception : public PopUpContentNx
{
public:
    static constexpr std::string_view SYMBOL = "net.tarvik.veska.VeskaGiftsModuleReceptionInstance";

    using PopUpContentNx::initialize;
    // Must come before ready(), which copies the gift: one set later is not shown.
    void initialize(VeskaGiftsMgrDatas gift) { m_gift = std::move(gift); }
    void ready(const Event* event = nullptr) override;

private:
    VeskaGiftsMgrDatas m_gift;
};

} // namespace glisk
