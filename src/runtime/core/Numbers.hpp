#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace glisk {

/// Cuts toward zero and wraps at 32 bits; not-a-number and the infinities give 0.
std::int32_t toInt(double value);

/// The nearest whole number, halves upward.
double roundHalfUp(double value);

/// A sum that wraps at 32 bits.
std::int32_t wrappingAdd(std::int32_t a, std::int32_t b);

/// The shortest text that reads back as the same value: "3", "0.1", "1e+21", "NaN", "Infinity".
std::string numberToString(double value);

/// Reads a whole text as a decimal or "0x" number, ignoring blanks around it. The empty text is 0 and
/// anything else is not-a-number.
double parseNumber(std::string_view text);

/// The decimal integer that a text starts with, wrapped at 32 bits; 0 when there is none.
int leadingInt(std::string_view source);

} // namespace glisk
