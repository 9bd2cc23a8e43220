#pragma once

#include "runtime/core/Object.hpp"
#include "runtime/events/Event.hpp"

#include <array>
#include <cstring>

namespace glisk {

/// A handler with an identity, so that it can be added once and removed again.
///
///     button->addEventListener(MouseEvent::CLICK, {this, &Start::onPlay});
///     button->removeEventListener(MouseEvent::CLICK, {this, &Start::onPlay});
///
/// A method takes nothing, `const E&` or `const E*`, for any event class E. A lambda takes nothing or
/// `const E&`; its identity is the Listener made from it and the copies of that. The owner is held weakly
/// and never called once it is gone.
class Listener
{
public:
    Listener() = default;

    template <class T, class Base, class R>
    Listener(T* owner, R (Base::*method)())
        : Listener(*owner, keyOf(method), [owner, method](const Event&) { (owner->*method)(); })
    {}

    template <class T, class Base, class R, class E>
    Listener(T* owner, R (Base::*method)(const E&))
        : Listener(*owner, keyOf(method),
                   [owner, method](const Event& event) { (owner->*method)(dynamic_cast<const E&>(event)); })
    {}

    template <class T, class Base, class R, class E>
    Listener(T* owner, R (Base::*method)(const E*))
        : Listener(*owner, keyOf(method),
                   [owner, method](const Event& event) { (owner->*method)(dynamic_cast<const E*>(&event)); })
    {}

    /// A lambda that lasts as long as `owner`; with a null owner, for ever.
    template <class F>
    Listener(const Object* owner, F lambda) requires std::is_class_v<F>
        : Listener(owner, adapt(std::move(lambda), &F::operator()), Key{})
    {}

    explicit operator bool() const { return m_handler != nullptr; }
    bool operator==(const Listener& other) const;

    /// Whether calling it would do anything.
    bool isAlive() const;
    void operator()(const Event& event) const;

private:
    using Function = std::function<void(const Event&)>;
    using Key = std::array<char, sizeof(void (Object::*)())>;
    struct Handler;

    Listener(const Object& owner, const Key& method, Function function);
    Listener(const Object* owner, Function function, const Key& method);

    template <class Method>
    static Key keyOf(Method method)
    {
        Key key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    template <class F, class R>
    static Function adapt(F lambda, R (F::*)() const)
    {
        return [lambda = std::move(lambda)](const Event&) { lambda(); };
    }

    template <class F, class R, class E>
    static Function adapt(F lambda, R (F::*)(const E&) const)
    {
        return [lambda = std::move(lambda)](const Event& event) { lambda(dynamic_cast<const E&>(event)); };
    }

    std::shared_ptr<const Handler> m_handler;
};

} // namespace glisk
