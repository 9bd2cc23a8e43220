#pragma once

#include "runtime/core/Value.hpp"
#include "services/veska/VeskaStockItem.hpp"

#include <map>

namespace glisk {

class XmlDocument;

/// The player's inventory. Lookups answer copies; an item without an entry counts 0.
class VeskaStockMgr
{
public:
    using Items = std::map<std::string, VeskaStockItem>;

    /// From the profile's stock element.
    void initialize(pugi::xml_node stock);
    void initWinAndUse(Ref<XmlDocument> winAndUse) { m_winAndUse = std::move(winAndUse); }

    VeskaStockItem getItem(const std::string& id) const;
    const Items& getAllItem() const { return m_items; }
    /// For each category, its items of which the player owns at least the given number.
    std::map<std::string, std::vector<VeskaStockItem>>
    getAvailableStockItemsByCategory(const std::map<std::string, int>& minimums) const;

    void addItem(const std::string& id, int quantity = 1);
    void useItem(const std::string& id, int quantity);
    /// Takes the counts of the server's answer to "GetStock"; items that it leaves out keep theirs.
    void update(const Value& serverStock);

    /// Grants one of each item that comes with an owned one and whose count is 0.
    void askUnlockOwnedByItem(const VeskaStockItem& item);
    /// Grants and announces the items that a statistic or an identifier wins.
    void winItemOfEvent(std::string_view event, const std::string& key, const Value& value = {});

private:
    VeskaStockItem& entry(const std::string& id);

    Items m_items;
    Ref<XmlDocument> m_winAndUse;
};

} // namespace glisk
