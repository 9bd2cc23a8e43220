#pragma once

#include "runtime/events/EventDispatcher.hpp"
#include "services/veska/VeskaGiftsModuleDatas.hpp"
#include "services/veska/VeskaShopCategoriesDatas.hpp"

namespace glisk {

class XmlDocument;

/// The shop catalogue and the list of gifts. One that is not configured, or cannot be read, holds nothing.
class VeskaShopMgr : public EventDispatcher
{
public:
    /// Loads the files of the settings "shopDatas" and "giftsDatas", the library of "shopUrl" and the string
    /// table "shopLang"; then sends VeskaLoaderEvent::SHOP_READY, possibly inside the call.
    void initialize();

    /// Finds unavailable articles too.
    std::optional<VeskaShopArticle> getVeskaShopArticle(std::string_view id) const;
    /// One answer for each id.
    std::vector<std::optional<VeskaShopArticle>>
    getVeskaShopArticlesByIds(const std::vector<std::string>& ids) const;
    /// The available ones.
    std::vector<VeskaShopArticle> getVeskaShopArticlesByCategory(const std::string& category) const;

    /// All of them, hidden ones and "cash" included.
    std::vector<VeskaShopCategoriesDatas> getVeskaShopCategories() const;
    std::string getCategoryName(const std::string& category) const;

    /// A gift that is no article of the catalogue is left out.
    VeskaGiftsModuleDatas getVeskaGiftsModuleDatas() const;

private:
    void onShopLoaded(Ref<XmlDocument> shop);
    void onGiftsLoaded(Ref<XmlDocument> gifts);
    void loadStrings();
    void onStringsLoaded();
    void announceReady();

    Ref<XmlDocument> m_shop;
    Ref<XmlDocument> m_gifts;
};

} // namespace glisk
