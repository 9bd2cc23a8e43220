/*
 * Reads simple CSS into a map from style name to a map of properties. parseCSS() cuts the text
 * into blocks, and each selector before a block gets the block's declarations merged into its own
 * style. Lookups fold the name to lower case just as parsing did, so "Title" and "title" are one
 * style.
 */
#include "runtime/text/StyleSheet.hpp"

#include "runtime/core/Text.hpp"

namespace glisk {
namespace {

constexpr auto NONE = std::string_view::npos;

std::string camelCase(std::string_view property)
{
    std::string name;
    // The first word stays as it is: "font-family" becomes "fontFamily".
    for (const std::string& word : text::split(property, "-"))
        name += name.empty() ? word : text::upper(text::substring(word, 0, 1)) + text::substring(word, 1);
    return name;
}

std::string_view unquoted(std::string_view value)
{
    // The second quote must be the last character, so a list such as "A", "B" keeps its quotes.
    const bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') &&
                        value.find(value[0], 1) == value.size() - 1;
    return quoted ? value.substr(1, value.size() - 2) : value;
}

void readDeclarations(std::string_view block, Value& style)
{
    if (!style.isMap())
        style = Value::map();
    for (const std::string_view declaration : text::split(block, ";")) {
        // Only the first colon divides, so a value may hold more of them. A piece without a colon
        // is skipped.
        if (const auto colon = declaration.find(':'); colon != NONE) {
            style.set(camelCase(text::trim(declaration.substr(0, colon))),
                      unquoted(text::trim(declaration.substr(colon + 1))));
        }
    }
}

} // namespace

void StyleSheet::parseCSS(std::string_view css)
{
    while (true) {
        const auto open = css.find('{');
        // Without an opening brace this search starts at npos and fails too, so one test ends both
        // cases.
        const auto close = css.find('}', open);
        if (close == NONE)
            return;
        for (const std::string& selector : text::split(css.substr(0, open), ",")) {
            if (const std::string name = text::lower(text::trim(selector)); !name.empty())
                readDeclarations(css.substr(open + 1, close - open - 1), m_styles.slot(name));
        }
        css.remove_prefix(close + 1);
    }
}

std::vector<std::string> StyleSheet::styleNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, style] : m_styles.entries())
        names.push_back(name);
    return names;
}

const Value& StyleSheet::getStyle(std::string_view name) const
{
    return m_styles[text::lower(name)];
}

} // namespace glisk
