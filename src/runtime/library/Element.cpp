#include "runtime/library/Element.hpp"

#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {
namespace {

/// Far beyond any stage, and small enough for every integer conversion further on.
constexpr double LARGEST_NUMBER = 1e6;

std::vector<std::string> words(std::string_view list)
{
    auto pieces = text::split(text::replaceAll(list, ",", " "), " ");
    std::erase(pieces, "");
    return pieces;
}

double toNumber(const Element& element, std::string_view name, std::string_view word)
{
    const double value = parseNumber(word);
    if (!(std::abs(value) <= LARGEST_NUMBER))
        element.fail(fmt::format("{}=\"{}\" is not a usable number", name, word));
    return value;
}

void appendEscaped(std::string& out, std::string_view raw)
{
    for (const char c : raw) {
        if (c == '&' || c == '<' || c == '>' || c == '"')
            out += fmt::format("&#{};", int(c));
        else
            out += c;
    }
}

} // namespace

LibrarySource::LibrarySource(std::string_view name, std::string_view text) : file(name)
{
    for (auto end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1))
        lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
}

std::string Element::where() const
{
    const auto linesBefore = std::ranges::lower_bound(source->lineEnds, offset) - source->lineEnds.begin();
    return fmt::format("{}:{}", source->file, linesBefore + 1);
}

void Element::fail(std::string_view problem) const
{
    throw Error("{}: <{}>: {}", where(), tag, problem);
}

const std::string& Element::string(std::string_view name) const
{
    static const std::string none;
    for (const auto& [known, value] : attributes) {
        if (known == name)
            return value;
    }
    return none;
}

const std::string& Element::required(std::string_view name) const
{
    if (!has(name))
        fail(fmt::format("it needs the attribute \"{}\"", name));
    return string(name);
}

double Element::number(std::string_view name, double otherwise) const
{
    return has(name) ? toNumber(*this, name, string(name)) : otherwise;
}

int Element::integer(std::string_view name, int otherwise) const
{
    return toInt(roundHalfUp(number(name, otherwise)));
}

bool Element::flag(std::string_view name, bool otherwise) const
{
    return has(name) ? string(name) != "false" && string(name) != "0" : otherwise;
}

std::vector<double> Element::numbers(std::string_view name) const
{
    std::vector<double> values;
    for (const auto& word : words(required(name)))
        values.push_back(toNumber(*this, name, word));
    return values;
}

std::vector<double> Element::numbers(std::string_view name, std::size_t least, std::size_t most) const
{
    auto values = numbers(name);
    if (values.size() < least || values.size() > most)
        fail(fmt::format("\"{}\" takes {} to {} numbers", name, least, most));
    values.resize(most);
    return values;
}

std::pair<std::uint32_t, std::vector<double>> Element::color(std::string_view name, std::size_t count) const
{
    const auto parts = words(required(name));
    const std::string hex = parts.empty() ? "" : parts[0].size() == 7 ? parts[0] + "FF" : parts[0];
    const double rgba = hex.size() == 9 && hex[0] == '#' ? parseNumber("0x" + hex.substr(1)) : std::nan("");
    if (std::isnan(rgba) || parts.size() != count + 1)
        fail(fmt::format("\"{}\" takes #RRGGBB or #RRGGBBAA and {} numbers", name, count));

    std::vector<double> values;
    for (std::size_t i = 1; i < parts.size(); ++i)
        values.push_back(toNumber(*this, name, parts[i]));
    const auto bits = static_cast<std::uint32_t>(rgba);
    return {bits >> 8 | bits << 24, values};
}

std::string Element::innerText() const
{
    std::string all;
    for (const Element& child : children)
        all += child.text;
    return all;
}

std::string Element::innerXml() const
{
    std::string xml;
    for (const Element& child : children) {
        appendEscaped(xml, child.text);
        if (child.tag.empty())
            continue;
        xml += "<" + child.tag;
        for (const auto& [name, value] : child.attributes) {
            xml += " " + name + "=\"";
            appendEscaped(xml, value);
            xml += '"';
        }
        xml += ">" + child.innerXml() + "</" + child.tag + ">";
    }
    return xml;
}

} // namespace glisk
