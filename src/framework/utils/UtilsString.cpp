/*
 * Cleans, recases and escapes text, and formats numbers and times for display. The functions keep
 * no state and return new strings. Most of the work is done byte by byte with ASCII tests, so
 * bytes outside ASCII don't count as letters, digits or blanks.
 */
#include "framework/utils/UtilsString.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace glisk {

namespace {

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_DAY = 86400;

bool isSpace(char c)
{
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isLowerLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string without(std::string_view text, bool (*unwanted)(char))
{
    std::string result(text);
    std::erase_if(result, unwanted);
    return result;
}

/// The value of one unit of a duration. Days and hours are taken out of `time`.
int takeUnit(char unit, int& time, bool isFirst)
{
    switch (unit) {
    case 'd':
        // Returns the days and leaves the remainder in `time` for the next unit: 90061 gives 1 and
        // leaves 3661, from which 'h' gives 1 and leaves 61.
        return std::exchange(time, time % SECONDS_PER_DAY) / SECONDS_PER_DAY;
    case 'h':
        return std::exchange(time, time % SECONDS_PER_HOUR) / SECONDS_PER_HOUR;
    case 'm':
        // Minutes leave `time` untouched, because the seconds take their own remainder by 60.
        return time / SECONDS_PER_MINUTE;
    case 's':
        return isFirst ? time / 1000 : time % SECONDS_PER_MINUTE;
    default:
        return 0;
    }
}

} // namespace

std::string UtilsString::trim(std::string_view text)
{
    const std::string_view trimmed = text::trim(text);
    // If a line break remains inside after trimming, the text is returned whole, outer blanks
    // included. " a " gives "a", but " a\nb " stays as it is.
    return std::string(trimmed.find_first_of("\r\n") == std::string_view::npos ? trimmed : text);
}

std::string UtilsString::deleteWhitespaces(std::string_view text)
{
    return without(text, isSpace);
}

std::string UtilsString::deleteSpaces(std::string_view text)
{
    return text::replaceAll(text, " ", "");
}

std::string UtilsString::capitalizeWords(std::string_view text)
{
    // Lowers everything first, so "hELLO wORLD" becomes "Hello World". A word starts after a blank
    // and not after a hyphen: "jean-paul" gives "Jean-paul".
    std::string result = text::lower(text);
    bool startsWord = true;
    for (char& c : result) {
        if (startsWord && isLowerLetter(c))
            c = static_cast<char>(c - 'a' + 'A');
        startsWord = isSpace(c);
    }
    return result;
}

std::string UtilsString::stringToExponent(std::string_view digits)
{
    // Strings and not chars, because each superscript takes several bytes in UTF-8. The digit test
    // below keeps the index within 0 to 9.
    static constexpr std::array SUPERSCRIPTS{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string result;
    for (const char c : digits) {
        if (isDigit(c))
            result += SUPERSCRIPTS[c - '0'];
        else
            result += c;
    }
    return result;
}

std::string UtilsString::toStringContentSingleLine(std::string_view text)
{
    std::string result = text::replaceAll(text::replaceAll(text, "\n", "\\n"), "\"", "\\\"");
    Log::trace("{}", result);
    return result;
}

std::string UtilsString::toStringContentMultiline(std::string_view text)
{
    // The line breaks are already backslash and n at this point, so that pair is what gets
    // searched. Each one then closes the literal, adds a plus and opens a new literal on the next
    // line.
    std::string result = text::replaceAll(toStringContentSingleLine(text), "\\n", "\\n\"+\n\"");
    Log::trace("{}", result);
    return result;
}

std::string UtilsString::roundString(double value, int digits)
{
    std::string full = numberToString(value < 0.001 ? 0 : value);
    const auto point = full.find('.');
    if (point == std::string::npos)
        return full;
    // Finds where an exponent starts, or the end of the text, so that the cut spares it:
    // "1.2345e+21" with two digits becomes "1.23e+21". Digits are cut off, not rounded.
    const auto exponent = std::min(full.find('e'), full.size());
    return full.substr(0, std::min(point + 1 + std::max(digits, 0), exponent)) + full.substr(exponent);
}

std::string UtilsString::intToString(int value, std::string_view separator, int minDigits)
{
    constexpr int GROUP = 3;
    // Widened to 64 bits first, because the absolute value of the smallest int does not fit in an
    // int. Padding zeros count as digits and are grouped too.
    std::string digits = fmt::format("{:0{}}", std::abs(std::int64_t{value}), std::max(minDigits, 1));
    // Inserts from the right, so the positions still to come don't shift. 1234567 gets a separator
    // at 4 and then at 1: "1,234,567" with a comma.
    for (auto at = std::ssize(digits) - GROUP; at > 0; at -= GROUP)
        digits.insert(at, separator);
    return value < 0 ? "-" + digits : digits;
}

std::string UtilsString::timeToString(int time, std::string_view format)
{
    const bool inMillis = format == "ms";
    const int seconds = inMillis ? time / 1000 : format == "sec" ? time : 0;
    std::string result = fmt::format("{}'{:02}", seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);
    // Appends hundredths of a second: 83450 in "ms" gives 1'23"45.
    if (inMillis)
        result += fmt::format("\"{:02}", time / 10 % 100);
    return result;
}

std::string UtilsString::durationToString(int time, std::string_view format, std::string_view labels,
                                          std::string_view spacing, bool leadingZero)
{
    const std::string pattern = text::lower(format);
    // Splits the format in two: its letters are the units, and what is neither letter, digit nor
    // underscore becomes the marks. "h:m:s" gives "hms" and "::".
    const std::string units = without(pattern, [](char c) { return !isLowerLetter(c); });
    const std::string marks =
        labels.empty() ? without(pattern, [](char c) { return isLowerLetter(c) || isDigit(c) || c == '_'; })
                       : std::string(labels);
    std::string result;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Units are taken from left to right and days and hours reduce `time`, so larger units
        // must come first. 3661 as "h:m:s" gives "1:1:1", or "01:01:01" with leading zeros.
        const int value = takeUnit(units[i], time, i == 0);
        // The mark at the unit's own position follows its value. Given labels take the place of
        // the marks, one character for each unit, and each is followed by the spacing.
        result += fmt::format("{:0{}}{}{}", value, leadingZero ? 2 : 1, text::substring(marks, i, 1),
                              labels.empty() ? "" : spacing);
    }
    return result;
}

} // namespace glisk
