/*
 * Writes prices by turning them into whole smallest units and then placing the separator in the
 * digits as text, so no fraction is ever formatted.
 */
#include "services/veska/CurrencyUserDatas.hpp"

#include "framework/system/Config.hpp"
#include "runtime/core/Numbers.hpp"

#include <fmt/core.h>

namespace glisk {

namespace {

// Other currencies get no symbol; their code after the amount still names them.
std::string_view symbolOf(std::string_view currency)
{
    return currency == "USD" ? "$" : currency == "EUR" ? "€" : currency == "GBP" ? "£" : "";
}

} // namespace

CurrencyUserDatas::CurrencyUserDatas(std::string currency, double exchange, double exchange_inverse,
                                     double offset, std::string separator)
    : m_currency(std::move(currency)), m_exchange(exchange), m_exchangeInverse(exchange_inverse),
      m_offset(offset), m_separator(std::move(separator))
{}

CurrencyUserDatas CurrencyUserDatas::fromConfig()
{
    return {Config::get("FB_user_currency").toString(), Config::get("FB_currency_exchange").toNumber(),
            Config::get("FB_currency_exchange_inverse").toNumber(),
            Config::get("FB_currency_offset").toNumber(), Config::get("FB_currency_separator").toString()};
}

std::string CurrencyUserDatas::convertPrice(double price, bool convert) const
{
    // With an offset of 100, a price of 12.5 becomes 1250. The inverse rate applies only to a
    // dollar price.
    const double amount = roundHalfUp(price * (convert ? m_exchangeInverse : 1) * m_offset);
    const std::size_t decimals = m_offset == 100 ? 2 : m_offset == 10 ? 1 : 0;
    // Padding leaves a digit before the separator: with two decimals, 5 becomes "005" and then
    // "0.05" with a point as separator.
    std::string digits = fmt::format("{:0>{}}", numberToString(amount), decimals + 1);
    if (decimals > 0)
        digits.insert(digits.size() - decimals, m_separator);
    return fmt::format("{}{} {}", symbolOf(m_currency), digits, m_currency);
}

} // namespace glisk
