/*
 * Builds shop categories, from a catalogue element or for the recommended tab, and looks the title
 * up at once, so a category keeps the text it was made with.
 */
#include "services/veska/VeskaShopCategoriesDatas.hpp"

#include "framework/lang/ExtendedLocale.hpp"

namespace glisk {

VeskaShopCategoriesDatas VeskaShopCategoriesDatas::fromXml(pugi::xml_node category)
{
    return {.id = category.name(),
            .title = ExtendedLocale::loadString(category.attribute("ids").value()).text,
            .available = std::string_view(category.attribute("available").value()) == "true"};
}

VeskaShopCategoriesDatas VeskaShopCategoriesDatas::highlight()
{
    return {.id = std::string(HIGHLIGHT),
            .title = ExtendedLocale::loadString("IDS_VESKA_SHOP_BUY_SECTION_RECOMMANDED").text,
            .available = true};
}

} // namespace glisk
