/*
 * Turns game events into gains: zots follow the rules of the win-and-use document, while cash is
 * one fixed unit. A gain goes to the balance first and then to the loader as a notification.
 */
#include "services/veska/VeskaMoneyMgr.hpp"

#include "runtime/core/Numbers.hpp"
#include "services/veska/VeskaCatalogue.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaWinDatas.hpp"
#include "services/veska/VeskaWinRules.hpp"

namespace glisk {

void VeskaMoneyMgr::winZotsOfEvent(std::string_view event, const Value& data, int score)
{
    const pugi::xml_node rule = winRules::ruleOf(catalogue::rootOf(m_winAndUse), "zots", event);
    int total = 0;
    if (event == winRules::SCORE) {
        total = winRules::totalOf(rule, data, score);
    } else if (event == winRules::IDENTIFIER) {
        const std::string identifier = data.toString();
        // The gains are child elements named after the identifier, and those of the same name add
        // up: a 5 and a 10 give 15.
        for (const pugi::xml_node gain : rule.children(identifier.c_str()))
            total = wrappingAdd(total, catalogue::intOf(gain));
    }
    // An identifier with no matching element leaves the total at 0, so neither balance nor display
    // changes.
    if (total <= 0)
        return;
    m_zots = wrappingAdd(m_zots, total);
    VeskaLoader::getInstance().addVeskaNotif({VeskaWinDatas::TYPE_ZOTS, total},
                                             event == winRules::IDENTIFIER);
}

void VeskaMoneyMgr::winCashOfEvent(std::string_view event)
{
    if (event != winRules::XP)
        return;
    m_cash = wrappingAdd(m_cash, 1);
    VeskaLoader::getInstance().addVeskaNotif({VeskaWinDatas::TYPE_CASH, 1});
}

} // namespace glisk
