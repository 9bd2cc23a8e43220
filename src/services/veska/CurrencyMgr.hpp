#pragma once

#include "runtime/events/EventDispatcher.hpp"
#include "services/veska/CurrencyUserDatas.hpp"
#include "services/veska/VeskaCashPack.hpp"

#include <optional>

namespace glisk {

class XmlDocument;

/// The cash packs and what they cost in real currency. A catalogue that is not configured, or cannot be
/// read, holds nothing.
class CurrencyMgr : public EventDispatcher
{
public:
    /// Told to the host page with each purchase.
    static constexpr int MAX_QUANTITY = 1000;

    /// Loads the file of the setting "currenciesDatas", then sends VeskaLoaderEvent::CURRENCY_READY, possibly
    /// inside the call.
    void initialize(CurrencyUserDatas user);

    /// Largest first.
    std::vector<VeskaCashPack> getPacks() const;

    /// The price of that many units, as shown to the player. Nothing without a pack, or without a row for
    /// either the player's currency or US dollars.
    std::optional<std::string> getPrice(int quantity) const;
    /// The same as a number: in the player's currency when that has a row, else in US dollars.
    std::optional<double> getPriceNumber(int quantity) const;

private:
    void onLoaded(Ref<XmlDocument> currencies);
    pugi::xml_node rowOf(std::string_view currency) const;

    CurrencyUserDatas m_user;
    Ref<XmlDocument> m_currencies;
};

} // namespace glisk
