#pragma once

#include <string>

namespace glisk {

/// The player's real currency, and how its amounts are written.
class CurrencyUserDatas
{
public:
    CurrencyUserDatas() = default;
    CurrencyUserDatas(std::string currency, double exchange, double exchange_inverse, double offset,
                      std::string separator);

    /// From the settings that the host page passes.
    static CurrencyUserDatas fromConfig();

    /// The ISO 4217 code.
    const std::string& currency() const { return m_currency; }
    double exchange() const { return m_exchange; }
    /// The factor from US dollars to this currency.
    double exchange_inverse() const { return m_exchangeInverse; }
    /// 10 to the power of the number of decimals.
    double offset() const { return m_offset; }

    /// "€12,50 EUR". With `convert`, the price is in US dollars.
    std::string convertPrice(double price, bool convert) const;

private:
    std::string m_currency = "USD";
    double m_exchange = 1;
    double m_exchangeInverse = 1;
    double m_offset = 100;
    std::string m_separator = ".";
};

} // namespace glisk
