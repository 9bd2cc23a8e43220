#include "runtime/library/Markup.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/library/ObjectBudget.hpp"
#include "runtime/library/Substitution.hpp"

#include <algorithm>

namespace glisk {
namespace {

constexpr int DEEPEST = 200;
/// What a scope's markup may expand to: a fixed part, and a multiple of its files.
constexpr std::int64_t BYTES_TO_START_WITH = 2 << 20;
constexpr std::int64_t BYTES_PER_BYTE_WRITTEN = 100;
constexpr std::size_t MOST_OWN_OBJECTS = 500'000;
constexpr std::size_t MOST_FOREIGN_OBJECTS = 5'000;

/// Where markup is being expanded: inside which template, called from where.
struct Context
{
    const LibrarySource* source;
    Parameters parameters;
    pugi::xml_node use;
    const Context* caller = nullptr;
};

std::string substituteIn(const Element& element, std::string_view text, const Parameters& parameters)
{
    try {
        return substitute(text, parameters);
    } catch (const Error& failure) {
        element.fail(failure.what());
    }
}

Element readHead(pugi::xml_node node, const Context& context)
{
    Element element{.tag = node.name(), .source = context.source, .offset = node.offset_debug()};
    element.text = substituteIn(element, node.value(), context.parameters);
    for (const auto attribute : node.attributes()) {
        if (auto value = substituteIn(element, attribute.value(), context.parameters); !value.empty())
            element.attributes.emplace_back(attribute.name(), std::move(value));
    }
    return element;
}

class Expansion
{
public:
    Expansion(const Markup& markup, std::int64_t& bytesLeft) : m_markup(markup), m_bytesLeft(bytesLeft) {}

    void expandChildren(pugi::xml_node parent, const Context& context, std::vector<Element>& out)
    {
        ++m_depth;
        for (const auto node : parent.children())
            expand(node, context, out);
        --m_depth;
    }

private:
    void count(const Element& element, const auto& values)
    {
        m_bytesLeft -= std::int64_t{sizeof element} + std::ssize(element.tag) + std::ssize(element.text);
        for (const auto& [name, value] : values)
            m_bytesLeft -= std::ssize(name) + std::ssize(value);
        if (m_bytesLeft < 0 || m_depth > DEEPEST)
            element.fail("the symbol is too large or too deep; does a template use itself?");
    }

    void expand(pugi::xml_node node, const Context& context, std::vector<Element>& out)
    {
        if (std::string_view(node.name()) == "fill")
            return;
        Element element = readHead(node, context);
        count(element, element.attributes);
        // SVG has a <use> of its own, which names no template.
        if (element.tag == "use" && element.has("template")) {
            useTemplate(element, node, context, out);
        } else if (element.tag == "slot") {
            fillSlot(element, context, out);
        } else if (element.tag == "repeat") {
            repeat(element, node, context, out);
        } else if (element.tag == "if" || element.tag == "unless") {
            if (element.flag("test") == (element.tag == "if"))
                expandChildren(node, context, out);
        } else {
            expandChildren(node, context, element.children);
            out.push_back(std::move(element));
        }
    }

    void useTemplate(const Element& use, pugi::xml_node node, const Context& caller,
                     std::vector<Element>& out)
    {
        const Written* body = m_markup.findTemplate(use.string("template"));
        if (!body)
            use.fail(fmt::format("there is no template \"{}\"", use.string("template")));
        for (const auto& [name, value] : use.attributes) {
            if (name != "template" && (name == "name" || !body->node.attribute(name.c_str())))
                use.fail(
                    fmt::format("the template \"{}\" has no parameter \"{}\"", use.string("template"), name));
        }

        Context context{body->source, {}, node, &caller};
        for (const auto parameter : body->node.attributes()) {
            const std::string_view name = parameter.name();
            context.parameters.emplace_back(
                name,
                use.has(name) ? use.string(name) : substituteIn(use, parameter.value(), context.parameters));
        }
        count(use, context.parameters);
        expandChildren(body->node, context, out);
    }

    void fillSlot(const Element& slot, const Context& context, std::vector<Element>& out)
    {
        if (!context.caller)
            return;
        const auto content =
            slot.has("name")
                ? context.use.find_child_by_attribute("fill", "name", slot.string("name").c_str())
                : context.use;
        expandChildren(content, *context.caller, out);
    }

    void repeat(const Element& element, pugi::xml_node node, Context context, std::vector<Element>& out)
    {
        context.parameters.emplace_back(element.required("var"), "");
        count(element, context.parameters);
        for (int i = element.integer("from", 0), last = element.integer("to", 0); i <= last; ++i) {
            count(element, Parameters());
            context.parameters.back().second = std::to_string(i);
            expandChildren(node, context, out);
        }
    }

    const Markup& m_markup;
    std::int64_t& m_bytesLeft;
    int m_depth = 0;
};

} // namespace

Markup::Markup(const Markup* parent)
    : objects(std::make_shared<ObjectBudget>(parent ? MOST_FOREIGN_OBJECTS : MOST_OWN_OBJECTS)),
      m_parent(parent), m_bytesLeft(BYTES_TO_START_WITH)
{}

Written Markup::add(std::string_view xml, std::string_view file)
{
    Ref<XmlDocument> document;
    try {
        document = XmlDocument::parse(xml);
    } catch (const Error& failure) {
        throw Error("{}: {}", file, failure.what());
    }
    if (std::string_view(document->root().name()) != "library")
        throw Error("{}: a symbol library starts with <library>", file);

    m_bytesLeft += BYTES_PER_BYTE_WRITTEN * std::ssize(xml);
    const auto& source = m_files.emplace_back(LibrarySource(file, xml), document).first;
    for (const auto& [tag, table] : {std::pair{"template", &m_templates}, std::pair{"style", &m_styles}}) {
        for (const auto node : document->root().children(tag)) {
            const auto [kept, isNew] =
                table->try_emplace(node.attribute("name").value(), Written{node, &source});
            if (!isNew && kept->second.source->file != file)
                Log::warning("{}: the {} \"{}\" is already defined in {}", file, tag, kept->first,
                             kept->second.source->file);
        }
    }
    return {document->root(), &source};
}

Element Markup::head(const Written& element)
{
    return readHead(element.node, {element.source});
}

Element Markup::expand(const Written& element)
{
    Element result = head(element);
    Expansion(*this, m_bytesLeft).expandChildren(element.node, {element.source}, result.children);
    return result;
}

const Written* Markup::findTemplate(std::string_view name) const
{
    return find(&Markup::m_templates, name);
}

const Written* Markup::findStyle(std::string_view name) const
{
    return find(&Markup::m_styles, name);
}

const Written* Markup::find(Table Markup::*table, std::string_view name) const
{
    for (const Markup* markup = this; markup; markup = markup->m_parent) {
        if (const auto found = (markup->*table).find(name); found != (markup->*table).end())
            return &found->second;
    }
    return nullptr;
}

} // namespace glisk
