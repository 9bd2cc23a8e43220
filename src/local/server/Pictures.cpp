/*
 * Makes avatar pictures as SVG text and renders SVG text to PNG. avatar() derives each choice from
 * a SHA-256 digest of the name through a Chooser and puts the choices in place of the pattern's
 * placeholders; toPng() works out the size, draws on a Surface and encodes it. Calls share nothing
 * but constants.
 */
#include "local/server/Pictures.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/graphics/Drawing.hpp"
#include "runtime/graphics/ImageCodec.hpp"
#include "runtime/io/Digest.hpp"
#include "runtime/io/XmlDocument.hpp"

#include <array>

namespace glisk::pictures {
namespace {

constexpr int MAX_SIDE = 2048;

constexpr std::array SKIES{"#6DBDF5", "#BFE6FF", "#9DBFE3", "#A8E6CF", "#FFE3A3", "#D9CCFF"};
constexpr std::array SKINS{"#FFD9B8", "#F5C096", "#DDA071", "#B5764A", "#8F5B3A"};
constexpr std::array CLOTHES{"#FF5A3C", "#1F6FD1", "#2FBF5B", "#FFC933", "#8B5CF6", "#F0508C", "#0FA3A3"};

/// Hands out choices, each from the next byte of a name's digest.
class Chooser
{
public:
    explicit Chooser(const std::string& name) : m_digest(digest::sha256("avatar " + name)) {}

    std::size_t below(std::size_t count)
    {
        // Two hex digits make a number from 0 to 255, reduced to the range: "ff" with 7 options
        // gives 255 % 7 = 3. The count must not be zero. The digest's 64 digits last for 32
        // choices, after which stoul throws; avatar() makes 7.
        return std::stoul(m_digest.substr(2 * m_used++, 2), nullptr, 16) % count;
    }

    const char* among(const auto& options) { return options[below(options.size())]; }

private:
    std::string m_digest;
    std::size_t m_used = 0;
};

/// One of the ids in `parts` that begin with `kind`.
std::string choosePart(pugi::xml_node parts, std::string_view kind, Chooser& chooser)
{
    std::vector<std::string> ids;
    for (const pugi::xml_node part : parts.children()) {
        if (const std::string id = part.attribute("id").value(); id.starts_with(kind))
            ids.push_back(id);
    }
    // With no matching id the count is raised to 1, which avoids a remainder by zero, and at(0)
    // then throws.
    return ids.at(chooser.below(std::max<std::size_t>(ids.size(), 1)));
}

} // namespace

std::string avatar(std::string_view pattern, const std::string& name)
{
    Chooser chooser(name);
    const std::size_t hat = chooser.below(CLOTHES.size());
    // The jacket is 1 to 6 places after the hat, so the two colours always differ. With hat 5 and
    // a draw of 3, (5 + 1 + 3) % 7 is 2.
    const std::size_t jacket = (hat + 1 + chooser.below(CLOTHES.size() - 1)) % CLOTHES.size();

    const auto document = XmlDocument::parse(pattern);
    const pugi::xml_node parts = document->root().child("defs");
    // The entries are evaluated in order and each draw uses up a digest byte, so moving one
    // changes the faces that names get. "$hatColor" must also stay before "$hat", which would
    // otherwise replace its beginning.
    const std::pair<const char*, std::string> choices[] = {
        {"$hatColor", CLOTHES[hat]},
        {"$jacketColor", CLOTHES[jacket]},
        {"$skyColor", chooser.among(SKIES)},
        {"$skinColor", chooser.among(SKINS)},
        {"$hat", choosePart(parts, "hat", chooser)},
        {"$eyes", choosePart(parts, "eyes", chooser)},
        {"$mouth", choosePart(parts, "mouth", chooser)},
    };
    std::string svg(pattern);
    for (const auto& [placeholder, choice] : choices)
        svg = text::replaceAll(svg, placeholder, choice);
    return svg;
}

std::string toPng(std::string svg, const std::string& origin)
{
    const auto document = XmlDocument::parse(svg);
    auto viewBox = text::split(document->root().attribute("viewBox").value(), " ");
    // Missing numbers become empty strings, so the indexes below are valid.
    viewBox.resize(4);
    // The attribute wins, and the view box fills in: "0 0 64 48" alone gives 64 by 48.
    const int width = document->root().attribute("width").as_int(toInt(parseNumber(viewBox[2])));
    const int height = document->root().attribute("height").as_int(toInt(parseNumber(viewBox[3])));
    // Checked before the surface is made, which bounds its memory.
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE)
        throw Error("{} needs a width and a height from 1 to {}", origin, MAX_SIDE);

    Surface surface(width, height);
    const Rect bounds{0, 0, static_cast<double>(width), static_cast<double>(height)};
    surface.draw(*Drawing::svg(std::move(svg), bounds, origin), {}, surface.box());
    return encodePngImage(surface);
}

} // namespace glisk::pictures
