/*
 * Turns a parse error into a log line and an empty document, so that callers have a document to
 * read either way.
 */
#include "framework/tools/DescriptionHolder.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"

namespace glisk {

Ref<XmlDocument> parseDescription(std::string_view text)
{
    try {
        return XmlDocument::parse(text);
    } catch (const Error& error) {
        Log::error("A description is malformed and counts as empty: {}", error.what());
        return make<XmlDocument>();
    }
}

} // namespace glisk
