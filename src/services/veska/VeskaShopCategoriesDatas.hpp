#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace glisk {

/// A category of the shop catalogue.
struct VeskaShopCategoriesDatas
{
    static constexpr std::string_view HARD_SHOP = "cash";
    static constexpr std::string_view HIGHLIGHT = "HIGHLIGHT";

    static VeskaShopCategoriesDatas fromXml(pugi::xml_node category);
    /// The tab of recommended articles, which is in no catalogue.
    static VeskaShopCategoriesDatas highlight();

    bool hardShop() const { return id == HARD_SHOP; }

    std::string id;
    /// Already localised.
    std::string title;
    bool available = false;
    /// The tab that the shop has placed it on.
    int ind = -1;
};

} // namespace glisk
