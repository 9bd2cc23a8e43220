/*
 * Prices a quantity of units from a loaded catalogue of packs and exchange rows. The number comes
 * from the rate band of the quantity and the player's currency row, or the US dollar row without
 * one; the text form then has the user data format it.
 */
#include "services/veska/CurrencyMgr.hpp"

#include "services/veska/VeskaCatalogue.hpp"
#include "services/veska/events/VeskaLoaderEvent.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {

void CurrencyMgr::initialize(CurrencyUserDatas user)
{
    m_user = std::move(user);
    catalogue::load("currenciesDatas", guarded(this, &CurrencyMgr::onLoaded));
}

void CurrencyMgr::onLoaded(Ref<XmlDocument> currencies)
{
    // Stored before the event, so that listeners can ask for prices at once. A null document is
    // announced too.
    m_currencies = std::move(currencies);
    dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::CURRENCY_READY));
}

std::vector<VeskaCashPack> CurrencyMgr::getPacks() const
{
    std::vector<VeskaCashPack> packs;
    for (const pugi::xml_node pack : catalogue::rootOf(m_currencies).child("packs").children("pack"))
        packs.push_back(VeskaCashPack::fromXml(pack));
    return packs;
}

pugi::xml_node CurrencyMgr::rowOf(std::string_view currency) const
{
    for (const pugi::xml_node row : catalogue::rootOf(m_currencies).child("exchange").children("currency"))
        if (catalogue::textOf(row.child("id")) == currency)
            return row;
    return {};
}

std::optional<double> CurrencyMgr::getPriceNumber(int quantity) const
{
    const std::vector<VeskaCashPack> packs = getPacks();
    const pugi::xml_node ownRow = rowOf(m_user.currency());
    const pugi::xml_node row = ownRow ? ownRow : rowOf("USD");
    // Also protects the packs.end() - 1 below, which needs at least one pack.
    if (packs.empty() || !row)
        return std::nullopt;

    // Relies on packs being largest first. With 500, 100 and 10, a quantity of 150 takes the 100
    // band; 5 matches none and falls to the last, 10.
    const auto band = std::find_if(packs.begin(), packs.end() - 1,
                                   [&](const VeskaCashPack& pack) { return pack.quantity <= quantity; });
    // The server and the page compute the same, so the order of these operations matters.
    const double unitHundredths = std::floor(catalogue::realOf(row.child("value")) * band->sales_back * 100);
    return quantity * unitHundredths / 100;
}

std::optional<std::string> CurrencyMgr::getPrice(int quantity) const
{
    const std::optional<double> price = getPriceNumber(quantity);
    if (!price)
        return std::nullopt;
    // Without a row for the player's currency the number is in dollars, so it must be converted.
    return m_user.convertPrice(*price, !rowOf(m_user.currency()));
}

} // namespace glisk
