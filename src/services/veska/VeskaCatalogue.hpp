#pragma once

#include "runtime/io/XmlDocument.hpp"

/// What the readers of the server's description files have in common.
namespace glisk::catalogue {

/// Fetches afresh the XML file whose address the setting holds. `done` runs once: with null, and inside the
/// call, when the setting is unset; with null, and a warning, when the file cannot be loaded or parsed.
void load(std::string_view setting, std::function<void(Ref<XmlDocument>)> done);

/// A null node for an absent document, in which every search finds nothing.
pugi::xml_node rootOf(const Ref<XmlDocument>& document);

/// The child elements, in order.
std::vector<pugi::xml_node> children(pugi::xml_node parent);
/// The elements of that name at any depth, in document order.
std::vector<pugi::xml_node> descendants(pugi::xml_node parent, std::string_view name);
/// The first of those whose attribute "id" is `id`.
pugi::xml_node findById(pugi::xml_node parent, std::string_view name, std::string_view id);

/// An element's text without the blanks around it.
std::string textOf(pugi::xml_node element);
/// Both give 0 for an absent element and for a text that is no finite number.
double realOf(pugi::xml_node element);
int intOf(pugi::xml_node element);

/// Whether a name from outside, put after a folder, can only stand for a file in that folder.
bool isPlainFileName(std::string_view name);

} // namespace glisk::catalogue
