#include "runtime/library/ClassScope.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/audio/Sound.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/library/FontFile.hpp"
#include "runtime/library/Symbol.hpp"

#include <set>

namespace glisk {
namespace {

/// Instances point into the timelines of their scope, so a scope with a library stays for the whole run.
struct ScopesInUse
{
    std::set<Ref<ClassScope>> scopes;
};

std::string dotted(std::string_view name)
{
    return text::replaceAll(name, "::", ".");
}

/// A class whose instances are a T over an asset's bytes, and go by `label`.
template <class T>
Ref<const Class> assetClass(const Element& element, const std::string& label)
{
    return std::make_shared<const Class>(
        dotted(element.required("class")),
        [label, path = element.required("src")] {
            return Ref<Object>(std::make_shared<T>(label, runtime().assets().get(path)));
        },
        [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; });
}

} // namespace

ClassScope::ClassScope(Ref<ClassScope> parent)
    : m_parent(std::move(parent)),
      m_markup(std::make_unique<Markup>(m_parent ? m_parent->m_markup.get() : nullptr))
{}

ClassScope::~ClassScope() = default;

const Class& ClassScope::defineNative(std::string_view name, std::type_index type, Class::Allocate allocate,
                                      Class::Test isInstance)
{
    const std::string qualified = dotted(name);
    Ref<const Class>& slot = m_classes[qualified];
    if (slot && slot->isSymbol())
        throw Error("the C++ class {} has the name of a symbol; register it under its short name", qualified);
    if (!slot)
        slot = std::make_shared<const Class>(qualified, std::move(allocate), std::move(isInstance));
    m_natives.try_emplace(qualified.substr(qualified.rfind('.') + 1), slot.get());
    m_byType.try_emplace(type, slot.get());
    return *slot;
}

void ClassScope::defineFromLibrary(Ref<const Class> definition)
{
    if (find(definition->name()))
        Log::trace("the class {} is already defined, and stays as it is", definition->name());
    else
        m_classes.emplace(definition->name(), definition);
}

Ref<MovieClip> ClassScope::loadLibrary(std::string_view xml, std::string_view file)
{
    const Written library = m_markup->add(xml, file);
    std::vector<Ref<const Class>> definitions;
    for (const auto node : library.node.children()) {
        const std::string_view tag = node.name();
        if (tag == "template" || tag == "style")
            continue;
        const Written written{node, library.source};
        const Element element = Markup::head(written);
        if (tag == "symbol")
            definitions.push_back(std::make_shared<const Class>(
                dotted(element.required("class")), std::make_unique<Symbol>(*this, written), false));
        else if (tag == "sound")
            definitions.push_back(assetClass<Sound>(element, element.string("class")));
        else if (tag == "font")
            definitions.push_back(
                assetClass<FontFile>(element, element.string(element.has("name") ? "name" : "class")));
        else
            element.fail("a library cannot hold this");
    }

    if (m_parent)
        runtime().state<ScopesInUse>().scopes.insert(ref(this));
    for (auto& definition : definitions)
        defineFromLibrary(std::move(definition));
    const std::string_view root = library.node.attribute("root").value();
    return root.empty() ? make<MovieClip>() : create<MovieClip>(root);
}

const Class* ClassScope::find(std::string_view name) const
{
    if (const Class* inherited = m_parent ? m_parent->find(name) : nullptr)
        return inherited;
    const auto found = m_classes.find(dotted(name));
    return found == m_classes.end() ? nullptr : found->second.get();
}

const Class* ClassScope::find(std::type_index type) const
{
    if (const auto found = m_byType.find(type); found != m_byType.end())
        return found->second;
    return m_parent ? m_parent->find(type) : nullptr;
}

const Class* ClassScope::findNative(std::string_view name) const
{
    if (const auto found = m_natives.find(name); found != m_natives.end())
        return found->second;
    return m_parent ? m_parent->findNative(name) : nullptr;
}

const Class& ClassScope::get(std::string_view name) const
{
    if (const Class* found = find(name))
        return *found;
    throw Error("there is no class \"{}\"", name);
}

std::vector<const Class*> ClassScope::ownClasses() const
{
    std::vector<const Class*> classes;
    for (const auto& entry : m_classes)
        classes.push_back(entry.second.get());
    return classes;
}

} // namespace glisk
