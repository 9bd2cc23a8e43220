#pragma once

#include "runtime/events/EventDispatcher.hpp"
#include "services/veska/VeskaItemDesc.hpp"

#include <optional>

namespace glisk {

class XmlDocument;

/// The items catalogue. One that is not configured, or cannot be read, holds nothing.
class VeskaItemsMgr : public EventDispatcher
{
public:
    static VeskaItemsMgr& getInstance();

    /// Loads the file of the setting "itemsDatas", then sends VeskaLoaderEvent::ITEMS_READY, possibly inside
    /// the call.
    void initialize();

    std::optional<VeskaItemDesc> getVeskaItemDesc(std::string_view id) const;
    std::vector<VeskaItemDesc> getItemDescsByCategory(const std::string& category) const;
    /// The ids that contain the pattern, in the catalogue's order.
    std::vector<std::string> searchItemsIds(std::string_view pattern) const;

private:
    void onLoaded(Ref<XmlDocument> items);

    Ref<XmlDocument> m_items;
};

} // namespace glisk
