#include "runtime/io/XmlDocument.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Text.hpp"

#include <algorithm>
#include <sstream>

namespace glisk {
namespace {

struct DepthCheck : pugi::xml_tree_walker
{
    bool for_each(pugi::xml_node&) override { return depth() < XmlDocument::MAX_DEPTH; }
};

} // namespace

Ref<XmlDocument> XmlDocument::parse(std::string_view text)
{
    if (text.size() > MAX_BYTES)
        throw Error("the document is larger than {} bytes", MAX_BYTES);

    // Read as a fragment, so that stray text shows up below and an empty document is no error.
    auto result = make<XmlDocument>();
    pugi::xml_document& document = result->m_document;
    const auto parsed = document.load_buffer(text.data(), text.size(),
                                             pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!parsed)
        throw Error("line {}: {}", lineAt(text, parsed.offset), parsed.description());
    if (document.first_child() != result->root() || result->root().next_sibling() ||
        text::contains(text, {"\0", 1}))
        throw Error("the text is not one XML document");
    if (DepthCheck check; !document.traverse(check))
        throw Error("the document is nested more than {} deep", MAX_DEPTH);
    return result;
}

Ref<XmlDocument> XmlDocument::parseAsset(std::string_view path)
{
    const std::string_view bytes = runtime().assets().get(path);
    try {
        return parse(bytes);
    } catch (const Error& error) {
        throw Error("{}: {}", path, error.what());
    }
}

Ref<XmlDocument> XmlDocument::copyOf(pugi::xml_node element)
{
    auto document = make<XmlDocument>();
    document->m_document.append_copy(element);
    return document;
}

int XmlDocument::lineAt(std::string_view text, std::ptrdiff_t offset)
{
    return 1 +
           static_cast<int>(std::ranges::count(text.substr(0, std::max<std::ptrdiff_t>(offset, 0)), '\n'));
}

pugi::xml_node XmlDocument::setRoot(const char* name)
{
    m_document.reset();
    return m_document.append_child(name);
}

std::string XmlDocument::toString() const
{
    std::ostringstream out;
    m_document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::string(text::trim(out.str()));
}

} // namespace glisk
