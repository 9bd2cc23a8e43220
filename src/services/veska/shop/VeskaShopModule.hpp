#pragma once

#include "services/veska/shop/VeskaSection.hpp"
#include "services/veska/shop/VeskaShopModuleDatas.hpp"

namespace glisk {

struct VeskaShopArticle;

/// The section in which articles are bought.
class VeskaShopModule : public VeskaSection
{
public:
    static constexpr std::string_view SYMBOL = "net.tarvik.veska.shop.VeskaShopModuleInstance";

    using VeskaSection::initialize;
    void initialize(VeskaShopModuleDatas datas) { m_datas = std::move(datas); }
    void ready(const Event* event = nullptr) override;

    /// Refuses during a payment. While it is short of cash, it leaves its place with the facade, to be
    /// reopened there after the cash packs.
    bool askClose() override;

    void buyArticleWithZots(const VeskaShopArticle& article);
    /// With too little cash, offers the cash packs instead.
    void buyArticleWithCash(const VeskaShopArticle& article);

private:
    enum class Currency
    {
        Zots,
        Cash
    };

    void pay(const VeskaShopArticle& article, Currency currency);

    VeskaShopModuleDatas m_datas;
};

} // namespace glisk
