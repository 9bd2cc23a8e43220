#pragma once

#include "runtime/display/Sprite.hpp"

namespace glisk {

/// What Child<T> has that does not depend on T.
class ChildField
{
public:
    ChildField(const ChildField&) = delete;
    ChildField& operator=(const ChildField&) = delete;

    std::string_view name() const { return m_name; }
    virtual bool isBound() const = 0;

protected:
    ChildField(Sprite* owner, std::string_view name, bool required) : m_owner(owner), m_name(name)
    {
        if (required)
            owner->m_requiredFields.push_back(this);
    }
    ~ChildField() = default;

    Sprite* m_owner;
    std::string_view m_name;
};

/// A field bound to the child that the class's symbol places under that name (or dotted path):
///
///     Child<UIButton> btnPlay{this, "btnPlay"};
///
/// A symbol that lacks it on its first frame cannot be created. Using it while it is absent throws Error.
template <class T, bool Required = true>
class Child final : public ChildField
{
public:
    Child(Sprite* owner, std::string_view name) : ChildField(owner, name, Required) {}

    /// Null while absent.
    Ref<T> get() const { return m_owner->template find<T>(m_name); }
    Ref<T> operator->() const { return m_owner->template get<T>(m_name); }
    T& operator*() const { return *m_owner->template get<T>(m_name); }
    explicit operator bool() const { return isBound(); }

    bool isBound() const override { return get() != nullptr; }
    void reset() { m_owner->clearField(m_name); }
};

/// The same for a child that a symbol may leave out, or places on a later frame.
template <class T>
using OptionalChild = Child<T, false>;

} // namespace glisk
