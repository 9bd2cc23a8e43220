#pragma once

#include "runtime/core/Object.hpp"

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace glisk {

/// An XML document; its nodes are valid while it lives. A bare "&" is text, and no entity or DTD is expanded.
class XmlDocument : public Object
{
public:
    static constexpr std::size_t MAX_BYTES = 8 << 20;
    static constexpr int MAX_DEPTH = 100;

    /// A text with nothing but a declaration, comments and blanks is the empty document. Throws Error,
    /// naming the line, when the text is not well-formed, too large or too deep.
    static Ref<XmlDocument> parse(std::string_view text);

    /// The same for an embedded file, which the Error names.
    static Ref<XmlDocument> parseAsset(std::string_view path);
    /// A document whose root is a copy of the element.
    static Ref<XmlDocument> copyOf(pugi::xml_node element);

    /// The line, from 1, of a byte offset such as xml_node::offset_debug() gives.
    static int lineAt(std::string_view text, std::ptrdiff_t offset);

    /// The document element; a null node in the empty document.
    pugi::xml_node root() const { return m_document.document_element(); }
    /// Starts the document afresh.
    pugi::xml_node setRoot(const char* name);

    /// One element a line, two spaces a level, no declaration and no final line end.
    std::string toString() const;

private:
    pugi::xml_document m_document;
};

} // namespace glisk
