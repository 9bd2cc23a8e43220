/*
 * Keeps the player's item counts by id and grants the items that come with owned ones. Counts
 * enter from the profile, the server, wins and direct additions; these paths end in
 * askUnlockOwnedByItem, which calls addItem and so can chain from one grant to the next. Using an
 * item lowers its count without this check.
 */
#include "services/veska/VeskaStockMgr.hpp"

#include "services/veska/VeskaCatalogue.hpp"
#include "services/veska/VeskaItemsMgr.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaWinDatas.hpp"
#include "services/veska/VeskaWinRules.hpp"

namespace glisk {

void VeskaStockMgr::initialize(pugi::xml_node stock)
{
    for (const pugi::xml_node element : catalogue::children(stock)) {
        const VeskaStockItem item = VeskaStockItem::fromXML(element);
        // A repeated id takes the count of its last element.
        m_items[item.id] = item;
        askUnlockOwnedByItem(item);
    }
}

VeskaStockItem VeskaStockMgr::getItem(const std::string& id) const
{
    const auto found = m_items.find(id);
    return found == m_items.end() ? VeskaStockItem::create(id) : found->second;
}

VeskaStockItem& VeskaStockMgr::entry(const std::string& id)
{
    // An existing count is left alone. The reference stays valid while later grants insert more
    // entries, because a std::map does not move its elements.
    return m_items.try_emplace(id, VeskaStockItem::create(id)).first->second;
}

std::map<std::string, std::vector<VeskaStockItem>>
VeskaStockMgr::getAvailableStockItemsByCategory(const std::map<std::string, int>& minimums) const
{
    std::map<std::string, std::vector<VeskaStockItem>> available;
    for (const auto& [category, minimum] : minimums) {
        // Indexing first gives the category its key even when no item qualifies. A minimum of 0
        // also lets in items without an entry.
        std::vector<VeskaStockItem>& items = available[category];
        for (const VeskaItemDesc& desc : VeskaItemsMgr::getInstance().getItemDescsByCategory(category))
            if (VeskaStockItem item = getItem(desc.id); item.nb >= minimum)
                items.push_back(std::move(item));
    }
    return available;
}

void VeskaStockMgr::addItem(const std::string& id, int quantity)
{
    VeskaStockItem& item = entry(id);
    item.add(quantity);
    askUnlockOwnedByItem(item);
}

void VeskaStockMgr::useItem(const std::string& id, int quantity)
{
    entry(id).doUse(quantity);
}

void VeskaStockMgr::update(const Value& serverStock)
{
    for (const auto& [id, record] : serverStock.entries()) {
        if (!record.has("nb"))
            continue;
        VeskaStockItem& item = entry(id);
        item.nb = record["nb"].toInt();
        askUnlockOwnedByItem(item);
    }
}

void VeskaStockMgr::askUnlockOwnedByItem(const VeskaStockItem& item)
{
    const std::optional<VeskaItemDesc> desc = item.desc();
    if (item.nb <= 0 || !desc)
        return;
    for (const VeskaItemEffectDatas& effect : desc->effects) {
        if (effect.type != VeskaItemEffectDatas::TYPE_OWN)
            continue;
        // addItem raises the count before it checks again, so two items that come with each other
        // end the chain: A grants B, and B finds A above 0.
        for (const std::string& id : VeskaItemsMgr::getInstance().searchItemsIds(effect.value))
            if (getItem(id).nb == 0)
                addItem(id);
    }
}

void VeskaStockMgr::winItemOfEvent(std::string_view event, const std::string& key, const Value&)
{
    if (event != winRules::STAT && event != winRules::IDENTIFIER)
        return;
    const pugi::xml_node rule = winRules::ruleOf(catalogue::rootOf(m_winAndUse), "items", event);
    // A missing rule is a null node, whose children are an empty range. Two elements named after
    // the key give two notices and two grants; items that come along through addItem are not
    // announced.
    for (const pugi::xml_node gain : rule.children(key.c_str())) {
        const std::string id = catalogue::textOf(gain);
        VeskaLoader::getInstance().addVeskaNotif({VeskaWinDatas::TYPE_GENERIC, 1, id}, true);
        addItem(id);
    }
}

} // namespace glisk
