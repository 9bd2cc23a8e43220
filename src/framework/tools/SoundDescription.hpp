#pragma once

#include "runtime/io/XmlDocument.hpp"

#include <vector>

namespace glisk {

/// Reads a sound description such as assets/config/sound.xml, in which element names are ids:
///
///     <files> <section hifi lofi> <group> <sound volume double> <alias volume/> ...
///     <groups> <group volume> <group volume/> ...
///
/// Its nodes are valid while it, or a copy of it, lives.
class SoundDescription
{
public:
    struct Entry
    {
        std::string group;
        pugi::xml_node sound;
    };

    /// In percent; a missing or unreadable volume is 0.
    static double volumeOf(pugi::xml_node node);
    static std::vector<pugi::xml_node> elementsOf(pugi::xml_node parent);

    /// Without a document it describes nothing.
    explicit SoundDescription(Ref<XmlDocument> document = nullptr) : m_document(std::move(document)) {}

    /// A null node when there is none.
    pugi::xml_node rootGroup() const;
    /// Every element of that id; there is usually one.
    std::vector<pugi::xml_node> sections(const std::string& id) const;
    std::vector<Entry> soundsOf(const std::string& sectionId) const;
    /// The section's library in the quality "hifi" or "lofi"; in any other, the smaller of those it names.
    std::string fileOf(const std::string& sectionId, std::string_view quality) const;

private:
    pugi::xml_node root() const { return m_document ? m_document->root() : pugi::xml_node(); }

    Ref<XmlDocument> m_document;
};

} // namespace glisk
