#pragma once

#include "runtime/core/Object.hpp"

#include <string>

namespace glisk {

class Symbol;

/// A creatable class as a value: a registered C++ type, a library's symbol, or a library's sound or font.
/// There is one object for each class, so they compare by address. It lives as long as its scope.
class Class : public std::enable_shared_from_this<Class>
{
public:
    /// Allocates without the second phase of construction.
    using Allocate = std::function<Ref<Object>()>;
    using Test = std::function<bool(const Object&)>;

    Class(std::string name, Allocate allocate, Test isInstance);
    Class(std::string name, std::unique_ptr<Symbol> symbol, bool generated);
    ~Class();

    /// Qualified, with dots.
    const std::string& name() const { return m_name; }
    bool isSymbol() const { return m_symbol != nullptr; }
    /// Whether it is the class of a <look>, which no scope can find by name.
    bool isGenerated() const { return m_generated; }
    /// Null unless it is a symbol.
    const Symbol* symbol() const { return m_symbol.get(); }

    /// Throws Error when the library is faulty or the instance is not a T.
    template <class T = Object>
    Ref<T> create() const
    {
        auto object = as<T>(createObject());
        if (!object)
            throwWrongType();
        return object;
    }

    /// Whether the object is of this class or of one derived from it.
    bool isInstance(const Object& object) const;
    /// An instance with no children and no second phase of construction: good only for testing its type.
    Ref<Object> allocate() const;

private:
    Ref<Object> createObject() const;
    [[noreturn]] void throwWrongType() const;

    std::string m_name;
    Allocate m_allocate;
    Test m_isInstance;
    std::unique_ptr<Symbol> m_symbol;
    bool m_generated = false;
};

} // namespace glisk
