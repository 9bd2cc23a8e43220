#pragma once

#include "runtime/io/XmlDocument.hpp"
#include "runtime/library/Element.hpp"

#include <deque>
#include <map>

namespace glisk {

class Drawing;
class ObjectBudget;

/// An element as written in a library.
struct Written
{
    pugi::xml_node node;
    const LibrarySource* source = nullptr;
};

/// The library files of one class scope, with the templates, styles and drawings that they share.
class Markup
{
public:
    explicit Markup(const Markup* parent);

    /// Whether its libraries are loaded at run time, and may come from anybody.
    bool isForeign() const { return m_parent != nullptr; }

    /// Keeps the file, takes note of its templates and styles, and returns its root element.
    Written add(std::string_view xml, std::string_view file);

    /// The element with its templates, repeats and conditions worked out. Throws Error once the scope's
    /// symbols have together grown out of all proportion to its files.
    Element expand(const Written& element);
    /// The element's attributes alone.
    static Element head(const Written& element);

    const Written* findTemplate(std::string_view name) const;
    const Written* findStyle(std::string_view name) const;

    /// One drawing for each document, so that equal shapes share their cached pixels.
    std::map<std::string, Ref<const Drawing>, std::less<>> drawings;
    const Ref<ObjectBudget> objects;

private:
    using Table = std::map<std::string, Written, std::less<>>;

    const Written* find(Table Markup::*table, std::string_view name) const;

    const Markup* m_parent;
    std::deque<std::pair<LibrarySource, Ref<XmlDocument>>> m_files;
    Table m_templates;
    Table m_styles;
    std::int64_t m_bytesLeft;
};

} // namespace glisk
