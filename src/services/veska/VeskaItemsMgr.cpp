/*
 * Loads the items catalogue once asked to, keeps the parsed document, and answers queries by
 * walking it. Descriptions are built afresh from the XML at each query, so callers own what they
 * get and nothing has to be kept in step with the document.
 */
#include "services/veska/VeskaItemsMgr.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Text.hpp"
#include "services/veska/VeskaCatalogue.hpp"
#include "services/veska/events/VeskaLoaderEvent.hpp"

namespace glisk {

VeskaItemsMgr& VeskaItemsMgr::getInstance()
{
    return runtime().state<VeskaItemsMgr>();
}

void VeskaItemsMgr::initialize()
{
    catalogue::load("itemsDatas", guarded(this, &VeskaItemsMgr::onLoaded));
}

void VeskaItemsMgr::onLoaded(Ref<XmlDocument> items)
{
    // The document is stored before the event goes out, so a listener can query the catalogue from
    // inside its handler.
    m_items = std::move(items);
    dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::ITEMS_READY));
}

std::optional<VeskaItemDesc> VeskaItemsMgr::getVeskaItemDesc(std::string_view id) const
{
    const pugi::xml_node item = catalogue::findById(catalogue::rootOf(m_items), "item", id);
    return item ? std::optional(VeskaItemDesc::fromXml(item)) : std::nullopt;
}

std::vector<VeskaItemDesc> VeskaItemsMgr::getItemDescsByCategory(const std::string& category) const
{
    std::vector<VeskaItemDesc> descs;
    // The category is an element name directly under the root, which is also what each description
    // gets as its type.
    for (const pugi::xml_node item : catalogue::children(catalogue::rootOf(m_items).child(category.c_str())))
        descs.push_back(VeskaItemDesc::fromXml(item));
    return descs;
}

std::vector<std::string> VeskaItemsMgr::searchItemsIds(std::string_view pattern) const
{
    std::vector<std::string> ids;
    for (const pugi::xml_node item : catalogue::descendants(catalogue::rootOf(m_items), "item"))
        if (const char* id = item.attribute("id").value(); text::contains(id, pattern))
            ids.emplace_back(id);
    return ids;
}

} // namespace glisk
