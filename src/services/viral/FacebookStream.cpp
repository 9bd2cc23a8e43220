/*
 * Normalises a post's content once, in the constructor, and turns it into the feed's object on
 * demand. The getters therefore return texts that are already escaped, while the action links get
 * their tracker only when the post is built.
 */
#include "services/viral/FacebookStream.hpp"

#include "framework/system/Config.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/io/Url.hpp"

namespace glisk {
namespace {

// Ampersands are left alone, so a text that already holds &#39; is not escaped twice.
std::string escapeQuotes(std::string_view source)
{
    return text::replaceAll(text::replaceAll(source, "'", "&#39;"), "\"", "&#34;");
}

Value unsetIfEmpty(const std::string& text)
{
    return text.empty() ? Value() : Value(text);
}

} // namespace

FacebookStream::FacebookStream(Content content) : m_content(std::move(content))
{
    m_content.title = escapeQuotes(m_content.title);
    m_content.description = escapeQuotes(m_content.description);
    m_content.link = tracked(m_content.link);
    if (m_content.type.empty())
        m_content.type = "image";
    // With version 12, "a.png" becomes "a.png?12". Without the check an empty picture would become
    // "?12" and no longer count as none.
    if (!m_content.picture.empty())
        m_content.picture += "?" + url::encode(Config::fields().version);
}

std::string FacebookStream::tracked(const std::string& link) const
{
    // With the code "gift", a link gains "?ref=stream_gift". An empty link stays empty, so that it
    // is still sent as unset.
    return link.empty() ? link : link + "?ref=stream_" + url::encode(m_content.code);
}

Value FacebookStream::getPublishGraphPost(bool encode) const
{
    Value actions = Value::list();
    for (const ActionLinkData& action : m_content.actionLinks)
        actions.push(Value::map({{"name", action.text}, {"link", tracked(action.href)}}));

    Value post = Value::map({{"link", unsetIfEmpty(m_content.link)},
                             {"picture", unsetIfEmpty(m_content.picture)},
                             {"name", unsetIfEmpty(m_content.title)},
                             {"caption", unsetIfEmpty(m_content.description)},
                             {"source", unsetIfEmpty(m_content.media)},
                             {"actions", encode ? Value(json::encode(actions)) : actions}});
    // Unlike the fields above, which are present but unset when empty, an empty ref leaves no key
    // at all.
    if (!m_content.ref.empty())
        post.set("ref", m_content.ref);
    return post;
}

} // namespace glisk
