/*
 * Answers each question by walking the XML tree anew, without a cache. A missing document or
 * element yields null nodes, which pugixml treats as having no children and empty attributes, so
 * the answer is then empty.
 */
#include "framework/tools/SoundDescription.hpp"

#include "runtime/core/Numbers.hpp"

#include <cmath>

namespace glisk {

double SoundDescription::volumeOf(pugi::xml_node node)
{
    const double volume = parseNumber(node.attribute("volume").value());
    return std::isfinite(volume) ? volume : 0;
}

std::vector<pugi::xml_node> SoundDescription::elementsOf(pugi::xml_node parent)
{
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element)
            elements.push_back(child);
    }
    return elements;
}

pugi::xml_node SoundDescription::rootGroup() const
{
    const auto groups = elementsOf(root().child("groups"));
    // Takes the first element instead of the first child, because comments or text may precede it.
    return groups.empty() ? pugi::xml_node() : groups.front();
}

std::vector<pugi::xml_node> SoundDescription::sections(const std::string& id) const
{
    auto found = elementsOf(root().child("files"));
    // Keeps all sections that share the id, where child() in fileOf() finds just the first.
    std::erase_if(found, [&](pugi::xml_node section) { return section.name() != id; });
    return found;
}

std::vector<SoundDescription::Entry> SoundDescription::soundsOf(const std::string& sectionId) const
{
    std::vector<Entry> entries;
    for (const pugi::xml_node section : sections(sectionId)) {
        for (const pugi::xml_node group : elementsOf(section)) {
            for (const pugi::xml_node sound : elementsOf(group))
                entries.push_back({group.name(), sound});
        }
    }
    return entries;
}

std::string SoundDescription::fileOf(const std::string& sectionId, std::string_view quality) const
{
    const pugi::xml_node section = root().child("files").child(sectionId.c_str());
    const std::string lofi = section.attribute("lofi").value();
    // An explicit "lofi" is taken even if the section names none, which gives an empty string.
    // Without a known quality, lofi wins if it is named, else hifi.
    const bool low = quality == "lofi" || (quality != "hifi" && !lofi.empty());
    return low ? lofi : section.attribute("hifi").value();
}

} // namespace glisk
