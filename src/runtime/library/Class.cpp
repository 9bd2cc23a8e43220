#include "runtime/library/Class.hpp"

#include "runtime/display/Child.hpp"
#include "runtime/library/Symbol.hpp"
#include "runtime/library/TimelinePlayer.hpp"

namespace glisk {

Class::Class(std::string name, Allocate allocate, Test isInstance)
    : m_name(std::move(name)), m_allocate(std::move(allocate)), m_isInstance(std::move(isInstance))
{}

Class::Class(std::string name, std::unique_ptr<Symbol> symbol, bool generated)
    : m_name(std::move(name)), m_symbol(std::move(symbol)), m_generated(generated)
{}

Class::~Class() = default;

Ref<Object> Class::allocate() const
{
    auto object = (m_symbol ? m_symbol->nativeBase() : *this).m_allocate();
    if (auto* container = m_symbol ? dynamic_cast<Sprite*>(object.get()) : nullptr)
        container->m_class = shared_from_this();
    return object;
}

Ref<Object> Class::createObject() const
{
    auto object = allocate();
    if (m_symbol) {
        const Timeline& timeline = m_symbol->timeline();
        auto* container = dynamic_cast<Sprite*>(object.get());
        if (!container)
            throw Error("{}: its base is not a display container", timeline.origin);
        TimelinePlayer::attach(*container, timeline);
        for (const ChildField* field : container->m_requiredFields) {
            if (!field->isBound())
                throw Error("{}: {} needs a child \"{}\", which is {}", timeline.origin,
                            m_symbol->nativeBase().name(), field->name(),
                            container->find(field->name()) ? "of another class" : "missing");
        }
    }
    finishConstruction(*object);
    return object;
}

void Class::throwWrongType() const
{
    throw Error("the class {} does not have the base that its user needs", m_name);
}

bool Class::isInstance(const Object& object) const
{
    if (!m_symbol)
        return m_isInstance(object);
    const auto* shown = dynamic_cast<const DisplayObject*>(&object);
    const Class* each = shown ? shown->m_class.get() : nullptr;
    while (each && each != this)
        each = each->m_symbol ? &each->m_symbol->base() : nullptr;
    return each != nullptr;
}

} // namespace glisk
