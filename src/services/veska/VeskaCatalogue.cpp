/*
 * Loads XML catalogues named by a setting and reads values from them leniently. load resolves the
 * address, fetches the text and hands over a parsed document, or null after any failure it
 * handles. rootOf turns that null into a null node, on which the readers find no children and give
 * empty text, so callers need no checks of their own.
 */
#include "services/veska/VeskaCatalogue.hpp"

#include "framework/loader/VornLoader.hpp"
#include "framework/system/Config.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"

#include <algorithm>
#include <cmath>

namespace glisk::catalogue {

namespace {

Ref<XmlDocument> takeDocument(const std::string& setting, const std::string& address)
{
    const std::string text = VornLoader::getText(address);
    // Left in the registry, a bad file would be served again to a second attempt.
    VornLoader::removeContent(address);
    try {
        auto document = XmlDocument::parse(text);
        // A document can parse and still have no root element; it is then reported and treated as
        // a failure.
        if (document->root())
            return document;
        Log::warning("The file of \"{}\" is empty", setting);
    } catch (const Error& error) {
        Log::warning("The file of \"{}\" cannot be read: {}", setting, error.what());
    }
    return nullptr;
}

// Goes depth first in document order, and also looks inside matches, so nested elements of the
// same name are found. The parent itself is not tested.
void collect(pugi::xml_node parent, std::string_view name, std::vector<pugi::xml_node>& found)
{
    for (const pugi::xml_node child : children(parent)) {
        if (child.name() == name)
            found.push_back(child);
        collect(child, name, found);
    }
}

} // namespace

void load(std::string_view setting, std::function<void(Ref<XmlDocument>)> done)
{
    const std::string address = Config::get(setting).toString();
    if (address.empty())
        return done(nullptr);

    // An owned copy, since the listeners may run after the text behind the view is gone.
    const std::string key(setting);
    const auto loader = make<VornLoader>();
    loader->addTxtFile(address, {}, "NO-CACHE");
    loader->addEventListener(VornLoaderEvent::COMPLETE, {nullptr, [=] { done(takeDocument(key, address)); }});
    const auto onError = [=] {
        Log::warning("The file of \"{}\" cannot be loaded", key);
        done(nullptr);
    };
    loader->addEventListener(VornLoaderEvent::ERROR, {nullptr, onError});
    // Comes last, with both listeners in place, so that no early result is missed.
    loader->load();
}

pugi::xml_node rootOf(const Ref<XmlDocument>& document)
{
    return document ? document->root() : pugi::xml_node();
}

std::vector<pugi::xml_node> children(pugi::xml_node parent)
{
    std::vector<pugi::xml_node> elements;
    // Skips comments and bare text, which pugixml also lists as children.
    for (const pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element)
            elements.push_back(child);
    return elements;
}

std::vector<pugi::xml_node> descendants(pugi::xml_node parent, std::string_view name)
{
    std::vector<pugi::xml_node> found;
    collect(parent, name, found);
    return found;
}

pugi::xml_node findById(pugi::xml_node parent, std::string_view name, std::string_view id)
{
    // The search is depth first and ends at the first match; without one the node is null.
    return parent.find_node(
        [&](pugi::xml_node node) { return node.name() == name && node.attribute("id").value() == id; });
}

std::string textOf(pugi::xml_node element)
{
    return std::string(text::trim(element.text().get()));
}

double realOf(pugi::xml_node element)
{
    // NaN and infinity become 0, so that they do not spread through later sums.
    const double value = parseNumber(element.text().get());
    return std::isfinite(value) ? value : 0;
}

int intOf(pugi::xml_node element)
{
    return toInt(realOf(element));
}

bool isPlainFileName(std::string_view name)
{
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    };
    // Emptiness is tested first because front() needs a character. "pack_1.png" passes; "../a.png"
    // fails on its leading dot, and "a/b.png" on the slash.
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

} // namespace glisk::catalogue
