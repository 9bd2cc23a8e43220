#pragma once

#include "framework/lang/LocalisedString.hpp"
#include "services/veska/VeskaItemDesc.hpp"

#include <optional>

namespace glisk {

/// One line of what an article grants.
struct VeskaShopArticleItem
{
    /// Nothing for an item that the items catalogue does not know.
    std::optional<VeskaItemDesc> desc() const;

    std::string id;
    int quantity = 0;
};

/// An entry of the shop catalogue.
struct VeskaShopArticle
{
    static VeskaShopArticle fromXml(pugi::xml_node article);

    LocalisedString title() const;
    LocalisedString descript() const;

    std::string id;
    std::string category;
    std::vector<VeskaShopArticleItem> items;
    int price_cash = 0;
    int price_zots = 0;
    int xp = 0;
    /// The picture's file under "pathShopThumb". Empty when there is none, or its name could lead elsewhere.
    std::string thumb;
    /// Whether its category's tab lists it.
    bool available = false;
    std::string titleId;
    std::string descriptId;
};

} // namespace glisk
