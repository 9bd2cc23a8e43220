/*
 * Builds an inventory entry from a profile element; the description is looked up in the items
 * catalogue by id when asked for.
 */
#include "services/veska/VeskaStockItem.hpp"

#include "services/veska/VeskaCatalogue.hpp"
#include "services/veska/VeskaItemsMgr.hpp"

namespace glisk {

VeskaStockItem VeskaStockItem::fromXML(pugi::xml_node element)
{
    return {element.attribute("id").value(), catalogue::intOf(element)};
}

std::optional<VeskaItemDesc> VeskaStockItem::desc() const
{
    return VeskaItemsMgr::getInstance().getVeskaItemDesc(id);
}

} // namespace glisk
