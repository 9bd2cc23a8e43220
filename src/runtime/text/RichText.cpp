/*
 * Turns plain text or HTML-like markup into one UTF-8 string plus byte ranges that carry styles. A
 * single pass eats the input from the front, and each step uses up a tag, an entity or a run of
 * ordinary characters. Tags change a stack of open styles or mark the end of a paragraph, while
 * everything to be shown goes through append(), which adds text and span together. Malformed
 * markup raises no error here: it stays as text or is ignored.
 */
#include "runtime/text/RichText.hpp"

#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"

#include <glib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace glisk {
namespace {

constexpr auto NONE = std::string_view::npos;
constexpr std::string_view BLANKS = " \t\r\n";
// Counts the ampersand and the semicolon: "&#x10ffff;", the highest code point, is exactly 10
// bytes.
constexpr std::size_t LONGEST_ENTITY = 10;
constexpr double LARGEST_SIZE = 512;

// Takes the whole view or nothing: empty input, a sign, trailing characters or a value beyond 32
// bits give no value, so "12px" is refused in base 10.
std::optional<std::uint32_t> readInteger(std::string_view digits, int base)
{
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, base);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

/// What "&name;" stands for, given the name in lower case.
std::optional<std::string> entity(std::string_view name)
{
    constexpr std::pair<std::string_view, std::string_view> NAMED[] = {
        {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\u00A0"}};
    for (const auto& [known, meaning] : NAMED) {
        if (name == known)
            return std::string(meaning);
    }
    if (!name.starts_with('#'))
        return std::nullopt;
    const auto code =
        name.starts_with("#x") ? readInteger(name.substr(2), 16) : readInteger(name.substr(1), 10);
    // Surrogates and values above 0x10FFFF would make the text invalid UTF-8.
    if (!code || *code == 0 || !g_unichar_validate(*code))
        return std::nullopt;
    // GLib writes no terminator, so the length it returns decides how many of these bytes count.
    std::array<char, 6> bytes{};
    return std::string(bytes.data(), g_unichar_to_utf8(*code, bytes.data()));
}

/// The value of an attribute, given what stands between a tag's angle brackets.
std::optional<std::string> attribute(std::string_view tag, std::string_view name)
{
    // Each round reads one name, equals sign and quoted value. When one search fails, the next
    // starts from npos and fails too, so the single test of `close` covers them all.
    for (auto at = tag.find_first_of(BLANKS); at != NONE;) {
        const auto equals = tag.find('=', at);
        const auto open = tag.find_first_of("\"'", equals);
        const auto close = open == NONE ? NONE : tag.find(tag[open], open + 1);
        if (close == NONE)
            break;
        if (text::lower(text::trim(tag.substr(at, equals - at))) == name)
            return std::string(tag.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    return std::nullopt;
}

void applyFontTag(std::string_view tag, TextStyle& style)
{
    if (const auto color = attribute(tag, "color"); color && color->starts_with('#'))
        style.color = readInteger(std::string_view(*color).substr(1), 16);
    // A size below 1 leaves the enclosing size in force, and 900 becomes 512.
    if (const double size = parseNumber(attribute(tag, "size").value_or("")); size >= 1)
        style.size = std::min(size, LARGEST_SIZE);
    if (auto face = attribute(tag, "face"))
        style.font = std::move(face);
}

// Good for one read(), which moves the result out.
class MarkupReader
{
public:
    RichText read(std::string_view rest)
    {
        while (!rest.empty()) {
            std::size_t used = rest[0] == '<' ? readTag(rest) : rest[0] == '&' ? readEntity(rest) : 0;
            if (used == 0) {
                // Searching from 1 takes in a "<" or "&" that started nothing, so every round uses
                // at least one byte and the loop ends.
                used = std::min(rest.find_first_of("<&", 1), rest.size());
                append(rest.substr(0, used));
            }
            rest.remove_prefix(used);
        }
        return std::move(m_result);
    }

private:
    // Holds the complete style in force inside the tag, not just what the tag adds, so closing it
    // needs no undoing.
    struct OpenTag
    {
        std::string name;
        TextStyle style;
    };

    TextStyle style() const { return m_open.empty() ? TextStyle{} : m_open.back().style; }

    void append(std::string_view piece)
    {
        std::string& text = m_result.text;
        // The line break waits for more text, so two paragraphs "a" and "b" get one break between
        // them and none at either end.
        if (std::exchange(m_paragraphEnded, false) && !text.empty())
            text += '\n';
        // Comes after the break, so that the span covers the piece alone: a bold "b" after "a" and
        // a break spans bytes 2 to 3.
        if (style() != TextStyle{})
            m_result.spans.push_back({text.size(), text.size() + piece.size(), style()});
        text += piece;
    }

    // Both answer the bytes they used: none when the character starts nothing.
    std::size_t readEntity(std::string_view rest)
    {
        const auto end = rest.substr(0, LONGEST_ENTITY).find(';');
        const auto meaning = end == NONE ? std::nullopt : entity(text::lower(rest.substr(1, end - 1)));
        if (!meaning)
            return 0;
        // The meaning is not read again as markup, so "&lt;b&gt;" shows a literal tag.
        append(*meaning);
        return end + 1;
    }

    std::size_t readTag(std::string_view rest)
    {
        // Another "<" before the ">" means that this one is text. Finding either also proves that
        // rest[1] exists.
        const auto end = rest.find_first_of("<>", 1);
        if (end == NONE || rest[end] != '>' || !(g_ascii_isalpha(rest[1]) || rest[1] == '/'))
            return 0;
        const bool closing = rest[1] == '/';
        const auto tag = rest.substr(0, end).substr(closing ? 2 : 1);
        const std::string name = text::lower(tag.substr(0, tag.find_first_of(" \t\r\n/")));
        if (name == "p" || name == "li")
            m_paragraphEnded = true;
        if (closing)
            close(name);
        else
            open(name, tag);
        return end + 1;
    }

    void open(const std::string& name, std::string_view tag)
    {
        if (name == "br") {
            append("\n");
        } else if (name == "li") {
            append("\u2022 ");
        } else if (name == "p") {
            if (const auto align = attribute(tag, "align"))
                m_result.align = textAlignNamed(*align);
        } else if (!tag.ends_with('/')) {
            // Unknown tags are pushed as well, with the style around them, so that their closing
            // tag finds its own entry and not another's.
            TextStyle inner = style();
            inner.bold |= name == "b";
            inner.italic |= name == "i";
            inner.underline |= name == "u";
            if (name == "font")
                applyFontTag(tag, inner);
            m_open.push_back({name, std::move(inner)});
        }
    }

    void close(const std::string& name)
    {
        // The innermost tag of that name goes, with all that was opened inside it: in
        // "<b><i>x</b>y" the y is plain. A closing tag without a partner changes nothing.
        const auto found = std::find_if(m_open.rbegin(), m_open.rend(),
                                        [&](const OpenTag& tag) { return tag.name == name; });
        if (found != m_open.rend())
            m_open.erase(std::prev(found.base()), m_open.end());
    }

    RichText m_result;
    std::vector<OpenTag> m_open;
    bool m_paragraphEnded = false;
};

} // namespace

RichText RichText::plain(std::string_view text)
{
    return {.text = text::valid(text)};
}

RichText RichText::fromMarkup(std::string_view markup)
{
    return MarkupReader().read(text::valid(markup));
}

std::string escapeMarkup(std::string_view text)
{
    // The ampersand goes first; otherwise the "&" of a fresh "&lt;" would be escaped again.
    return text::replaceAll(text::replaceAll(text::replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

} // namespace glisk
