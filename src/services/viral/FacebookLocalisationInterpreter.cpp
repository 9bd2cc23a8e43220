/*
 * Expands tags in three steps: the table maps a tag to a method name, the name leads to a method,
 * and the method's value replaces the tag in the text. The three public entry points differ only
 * in where the text comes from and whether it is an address; all end in interprete(). The table is
 * read in construct(), and without one every tag stays as written.
 */
#include "services/viral/FacebookLocalisationInterpreter.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "framework/loader/VornLoader.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/io/Url.hpp"
#include "runtime/io/XmlDocument.hpp"

namespace glisk {
namespace {

/// A displayed text is expanded twice and may be markup. Word joiners, which are not drawn, keep the signs
/// of an outside text from being read as syntax by either.
std::string inert(std::string_view outside)
{
    constexpr std::string_view JOINER = "\u2060";
    std::string result;
    // Going byte by byte is fine for UTF-8, since no byte of a multi-byte character equals one of
    // these signs.
    for (const char c : outside) {
        if (text::contains("#<&", {&c, 1}))
            result += fmt::format("{0}{1}{0}", JOINER, c);
        else
            result += c;
    }
    return result;
}

} // namespace

void FacebookLocalisationInterpreter::construct()
{
    ALocalisationInterpreter::construct();
    if (const auto table = VornLoader::getXml(getPathDefTagXml()))
        parse(*table);
}

void FacebookLocalisationInterpreter::parse(const XmlDocument& table)
{
    for (const pugi::xml_node row : table.root().children()) {
        if (row.type() == pugi::node_element)
            m_methodNames[row.name()] = row.child_value();
    }
}

// The last parameter is ignored: unknown tags stay in the text whatever the caller passes.
std::string FacebookLocalisationInterpreter::doInterpret(std::string_view id, const Value& context, bool)
{
    return interprete({ExtendedLocale::loadString(id, {}, false).text, context});
}

std::string FacebookLocalisationInterpreter::doInterpretText(std::string_view source, const Value& context,
                                                             bool)
{
    return interprete({std::string(source), context});
}

std::string FacebookLocalisationInterpreter::doInterpretLink(std::string_view address, const Value& context)
{
    return interprete({std::string(address), context, true});
}

std::string FacebookLocalisationInterpreter::interprete(Work work) const
{
    // In "50#50 #name#" the first pair encloses "50 ", which is no tag if the table lacks it. The
    // scan then resumes at the second sign, which opens "name".
    std::size_t opening = work.text.find(DEF_TAG_START);
    while (opening != std::string::npos) {
        const std::size_t closing = work.text.find(DEF_TAG_START, opening + 1);
        if (closing == std::string::npos)
            break;
        const std::string tag = work.text.substr(opening + 1, closing - opening - 1);
        // What closed an unknown tag may open the next one.
        const std::size_t resume = interpretTag(work, opening, tag).value_or(closing);
        opening = work.text.find(DEF_TAG_START, resume);
    }
    // A member of a parameter is not moved implicitly on return, so the move is spelled out.
    return std::move(work.text);
}

std::optional<std::size_t> FacebookLocalisationInterpreter::interpretTag(Work& work, std::size_t start,
                                                                         const std::string& tag) const
{
    // "tag:a,b" gives the name "tag" and the arguments "a" and "b". With "tag:" or "tag" the
    // method gets an empty list.
    const std::vector<std::string> pieces = text::split(tag, DEF_TAG_PARAMS);
    const auto row = m_methodNames.find(pieces.front());
    if (row == m_methodNames.end())
        return std::nullopt;

    std::vector<std::string> arguments;
    if (pieces.size() > 1 && !pieces[1].empty())
        arguments = text::split(pieces[1], DEF_TAG_PARAMS_SEPARATOR);

    const Method& method = evalFunct(row->second);
    std::string value = method.call(work.context, arguments);
    // A part that is already encoded must not be encoded again, or "%20" would become "%2520".
    // Word joiners are for displayed text only and never go into an address.
    if (work.isLink && method.yield != Yield::PartOfAddress)
        value = url::encode(value);
    else if (method.yield == Yield::OutsideText)
        value = inert(value);

    work.text.replace(start, tag.size() + 2, value);
    // If "name" yields "Bob", "Hi #name#!" becomes "Hi Bob!": the value ends at 6 and the scan
    // resumes at 5. Stepping back by one lets a closing "#" of the value open a tag with the text
    // behind it, while the rest of the value is not scanned again.
    const std::size_t end = start + value.size();
    return end > 0 ? end - 1 : 0;
}

const FacebookLocalisationInterpreter::Method&
FacebookLocalisationInterpreter::evalFunct(const std::string& name) const
{
    const auto found = m_methods.find(name);
    if (found == m_methods.end())
        throw Error("VeskaLocalisationInterpreter::evalFunct::command not found::{}", name);
    return found->second;
}

} // namespace glisk
