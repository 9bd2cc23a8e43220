/*
 * Converts between doubles, 32-bit integers and text. Parsing strips blanks, sign and hex prefix
 * by hand and leaves the digits to from_chars, which must use up the whole rest. Reading a leading
 * integer cuts out the digits first, then goes through the same parser and the wrapping
 * conversion.
 */
#include "runtime/core/Numbers.hpp"

#include "runtime/core/Text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace glisk {

std::int32_t toInt(double value)
{
    constexpr double TWO_TO_32 = 4294967296.0;
    if (!std::isfinite(value))
        return 0;
    // The remainder keeps its sign and stays below 2^32 in size, so it fits 64 bits, and the last
    // cast wraps it: 4294967295 becomes -1, and -1.5 becomes -1.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, TWO_TO_32)));
}

double roundHalfUp(double value)
{
    const double below = std::floor(value);
    // Comparing the fraction avoids adding 0.5 first, which would round 0.49999999999999994 up to
    // 1. A value of -2.5 gives -2.
    return value - below >= 0.5 ? below + 1 : below;
}

std::int32_t wrappingAdd(std::int32_t a, std::int32_t b)
{
    // Unsigned addition wraps, where signed overflow would be undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::string numberToString(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Catches negative zero too, which would otherwise print as "-0".
    if (value == 0)
        return "0";

    const bool plain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.begin(), buffer.end(), value,
                                   plain ? std::chars_format::fixed : std::chars_format::scientific);
    // to_chars pads the exponent to two digits, so 1e-7 arrives as "1e-07".
    return text::replaceAll({buffer.data(), end.ptr}, "e-0", "e-");
}

double parseNumber(std::string_view text)
{
    constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    text = text::trim(text);
    if (text.empty())
        return 0;

    // The sign is taken off here because from_chars accepts no plus and, for hex, no prefix after
    // which to look for digits.
    const double sign = text.front() == '-' ? -1 : 1;
    if (text.front() == '-' || text.front() == '+')
        text.remove_prefix(1);
    if (text == "Infinity")
        return sign * std::numeric_limits<double>::infinity();

    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    if (hex)
        text.remove_prefix(2);
    // from_chars alone would also take "inf", "nan" and a second sign.
    if (text.starts_with('-') ||
        text.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789.eE+-") != text.npos)
        return NOT_A_NUMBER;

    double value = 0;
    const auto end = std::from_chars(text.data(), text.data() + text.size(), value,
                                     hex ? std::chars_format::hex : std::chars_format::general);
    // Leftover characters spoil the whole number: "1.2.3" stops at the second point and is
    // not-a-number.
    return end.ec == std::errc{} && end.ptr == text.data() + text.size() ? sign * value : NOT_A_NUMBER;
}

int leadingInt(std::string_view source)
{
    const std::string_view number = text::trim(source);
    const std::size_t sign = number.starts_with('-') || number.starts_with('+') ? 1 : 0;
    // "-12px" is cut to "-12". Without digits the piece is empty or a bare sign, and both end as
    // 0.
    return toInt(parseNumber(number.substr(0, number.find_first_not_of("0123456789", sign))));
}

} // namespace glisk
