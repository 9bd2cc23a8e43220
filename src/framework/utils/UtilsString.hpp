#pragma once

#include <string>
#include <string_view>

namespace glisk {

class UtilsString
{
public:
    UtilsString() = delete;

    /// Removes the white space around a one-line text; a text of several lines is left as it is.
    static std::string trim(std::string_view text);
    static std::string deleteWhitespaces(std::string_view text);
    static std::string deleteSpaces(std::string_view text);
    /// In lower case, except for the letters a to z that start a word.
    static std::string capitalizeWords(std::string_view text);
    /// With its digits as superscripts.
    static std::string stringToExponent(std::string_view digits);

    /// The text as the inside of a string literal, on one line or continued over several. Both trace it.
    static std::string toStringContentSingleLine(std::string_view text);
    static std::string toStringContentMultiline(std::string_view text);

    /// Cuts, and never rounds, to that many decimals. Anything below 0.001 is "0".
    static std::string roundString(double value, int digits = 2);
    /// "150,000". The padding zeros are grouped too.
    static std::string intToString(int value, std::string_view separator = ",", int minDigits = 0);
    /// 1'23"50 for milliseconds with the format "ms", 1'23 for seconds with "sec".
    static std::string timeToString(int time, std::string_view format = "ms");

    /// Seconds in the units that `format` lists (d, h, m, s): "h:m:s" gives "1:2:5". Each unit is followed
    /// by its character of `labels` and `spacing` or, without labels, by the format's own punctuation.
    /// When s is the first unit, the time is in milliseconds.
    static std::string durationToString(int time, std::string_view format = "dhms",
                                        std::string_view labels = "", std::string_view spacing = " ",
                                        bool leadingZero = false);
};

} // namespace glisk
