/*
 * Indexes the file's attachments by code, and builds a post by passing the chosen format's texts
 * through interpret() and its picture address through interpretLink(). The index holds handles
 * into the document and no copies, so m_file must live as long as m_formats is in use.
 */
#include "services/viral/FacebookStreamMgr.hpp"

#include "framework/lang/ExtendedLocale.hpp"

namespace glisk {

void FacebookStreamMgr::initialize(Ref<XmlDocument> file)
{
    // An empty document stands in for a null file, so later lookups find empty nodes and need no
    // null check.
    m_file = file ? std::move(file) : make<XmlDocument>();
    m_formats.clear();
    // When two attachments share a code, the later one wins.
    for (const pugi::xml_node format : m_file->root().child("attachments").children("attachment"))
        m_formats[format.child_value("code")] = format;
    // This comes after the file is set, because an override may read it, as VeskaStreamMgr does
    // for the game name.
    m_interpreter = createLocalisationInterpreter();
}

Ref<FacebookStream> FacebookStreamMgr::createStreamFB(const std::string& code, const Value& context) const
{
    // An empty node gives "" for every child, so an unknown code leads to empty fields, where at()
    // alone would throw.
    const pugi::xml_node format = hasStreamForCode(code) ? m_formats.at(code) : pugi::xml_node();
    const std::string link = getUrlApplication();

    std::vector<ActionLinkData> actionLinks;
    // The actions differ in their labels only; they all lead to the application's address.
    for (const pugi::xml_node action : m_file->root().child("actionLinkDatas").children("actionLinkData"))
        actionLinks.push_back({interpret(action.child_value("label")), link});

    return make<FacebookStream>(FacebookStream::Content{
        .code = code,
        .title = interpret(format.child_value("attachmentName"), context),
        .description =
            hasDescription() ? interpret(format.child_value("attachmentDescription"), context) : "",
        .picture = interpretLink(format.child_value("attachmentSrc"), context),
        .link = link,
        .type = format.child_value("attachmentType"),
        .actionLinks = std::move(actionLinks),
        .media = format.child_value("attachmentMedia"),
        .ref = format.child_value("track")});
}

std::string FacebookStreamMgr::getUrlApplication(const Value&) const
{
    return interpretLink(application("url"));
}

std::string FacebookStreamMgr::application(const char* name) const
{
    return m_file->root().child("application").child_value(name);
}

std::string FacebookStreamMgr::interpret(std::string_view id, const Value& context) const
{
    if (id.empty())
        return {};
    // Without an interpreter the id is still looked up in the string table, but the context plays
    // no part.
    return m_interpreter ? m_interpreter->doInterpret(id, context)
                         : ExtendedLocale::loadString(id, {}, false).text;
}

std::string FacebookStreamMgr::interpretLink(std::string_view address, const Value& context) const
{
    return m_interpreter ? m_interpreter->doInterpretLink(address, context) : std::string(address);
}

} // namespace glisk
