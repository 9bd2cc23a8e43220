/*
 * Handles UTF-8 by counting the bytes that start a character, and leaves case mapping and repair
 * to GLib. Character positions are turned into byte offsets by a scan from the front, so their
 * cost grows with the text. Replacing is a split followed by a join.
 */
#include "runtime/core/Text.hpp"

#include <glib.h>

#include <algorithm>

namespace glisk::text {
namespace {

bool startsCharacter(char byte)
{
    // Continuation bytes have the form 10xxxxxx; every other byte counts as a start.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// The byte at which the character of that index starts; the size when there are fewer.
std::size_t offsetOf(std::string_view text, std::size_t index)
{
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        // The index drops only at a character's first byte. In "aéb", index 2 passes "a" and the
        // two bytes of "é" and gives offset 3.
        if (startsCharacter(text[offset]) && index-- == 0)
            return offset;
    }
    return text.size();
}

std::string convert(gchar* (*conversion)(const gchar*, gssize), std::string_view text)
{
    // An empty view may hold a null pointer, so it never gets to GLib.
    if (text.empty())
        return {};
    gchar* converted = conversion(text.data(), static_cast<gssize>(text.size()));
    // GLib hands over a buffer of its own, which is copied before it is freed.
    std::string result(converted);
    g_free(converted);
    return result;
}

} // namespace

std::size_t length(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

std::string substring(std::string_view text, std::size_t start, std::size_t count)
{
    text.remove_prefix(offsetOf(text, start));
    // The count is measured in what remains after the start. A start past the end leaves nothing,
    // and the default count runs to the end.
    return std::string(text.substr(0, offsetOf(text, count)));
}

std::string upper(std::string_view text)
{
    // GLib's case functions require valid UTF-8, hence the repair first.
    return convert(g_utf8_strup, valid(text));
}

std::string lower(std::string_view text)
{
    return convert(g_utf8_strdown, valid(text));
}

std::string valid(std::string_view text)
{
    return convert(g_utf8_make_valid, text);
}

std::string_view trim(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    // The result is a view into the caller's bytes and lives no longer than they do.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba". An empty
    // `from` changes nothing.
    return join(split(text, from), to);
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator is found at 0 forever, so it ends the loop at once and the text stays
    // whole.
    for (auto at = text.find(separator); at != text.npos && !separator.empty(); at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // What follows the last separator, even if empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        result.append(i == 0 ? "" : separator).append(pieces[i]);
    return result;
}

bool isDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

} // namespace glisk::text
