#pragma once

#include "runtime/library/Class.hpp"

#include <map>
#include <string_view>
#include <typeindex>
#include <vector>

namespace glisk {

class Markup;
class MovieClip;

/// The space in which classes are found by qualified name ("a.b.C" or "a.b::C"). A scope sees its
/// parent's classes, which win over its own, and the first definition of a name stays.
class ClassScope : public Object
{
public:
    /// The extension of symbol library files.
    static constexpr std::string_view LIBRARY_EXTENSION = ".symbols";

    /// The application's own scope is Runtime::classes().
    explicit ClassScope(Ref<ClassScope> parent = nullptr);
    ~ClassScope() override;

    /// Registers a C++ class. Libraries may also call it by the last word of its name.
    template <class T>
    const Class& define(std::string_view name)
    {
        return defineNative(
            name, typeid(T), [] { return Ref<Object>(std::make_shared<T>()); },
            [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; });
    }

    /// Adds a library's classes; `file` names it in errors. Throws Error, adding nothing, when the text is
    /// not a library. Returns its root clip: an instance of the symbol that <library root="..."> names,
    /// else an empty clip.
    Ref<MovieClip> loadLibrary(std::string_view xml, std::string_view file);

    /// Null when there is none.
    const Class* find(std::string_view name) const;
    /// Throws Error when there is none.
    const Class& get(std::string_view name) const;
    /// The class registered for a C++ type, or null.
    const Class* find(std::type_index type) const;

    template <class T = Object>
    Ref<T> create(std::string_view name) const
    {
        return get(name).template create<T>();
    }

    /// The classes of this scope alone, by name.
    std::vector<const Class*> ownClasses() const;

private:
    friend class SymbolReader;
    friend class Symbol;

    const Class& defineNative(std::string_view name, std::type_index type, Class::Allocate allocate,
                              Class::Test isInstance);
    void defineFromLibrary(Ref<const Class> definition);
    const Class* findNative(std::string_view name) const;

    Ref<ClassScope> m_parent;
    std::map<std::string, Ref<const Class>, std::less<>> m_classes;
    std::map<std::string, const Class*, std::less<>> m_natives;
    std::map<std::type_index, const Class*> m_byType;
    std::unique_ptr<Markup> m_markup;
};

} // namespace glisk
