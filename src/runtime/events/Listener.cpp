/*
 * Ties a function to a weakly held owner and to the bytes of a method pointer, which together give
 * it an identity. Copies of a Listener share one Handler, so copying is cheap and keeps them
 * equal.
 */
#include "runtime/events/Listener.hpp"

#include "runtime/core/Error.hpp"

namespace glisk {

struct Listener::Handler
{
    /// Null for a lambda without an owner.
    const Object* address;
    Weak<const Object> owner;
    /// All zero for a lambda.
    Key method;
    Function function;
};

Listener::Listener(const Object& owner, const Key& method, Function function)
    : Listener(&owner, std::move(function), method)
{}

Listener::Listener(const Object* owner, Function function, const Key& method)
{
    // Expired until a shared pointer owns the object, which is so throughout its constructor.
    Weak<const Object> weak = owner ? owner->weak_from_this() : Weak<const Object>();
    if (owner && weak.expired())
        throw Error("a listener's owner must come from make(), and subscribes in construct(), not in its "
                    "constructor");
    m_handler = std::make_shared<Handler>(Handler{owner, std::move(weak), method, std::move(function)});
}

bool Listener::operator==(const Listener& other) const
{
    // Covers copies, and is the one way for two lambdas to be equal, as their keys are all zero.
    if (m_handler == other.m_handler)
        return true;
    // A dead owner's address may have been given to a new object.
    return isAlive() && other.isAlive() && m_handler->method != Key{} &&
           m_handler->method == other.m_handler->method && m_handler->address == other.m_handler->address;
}

bool Listener::isAlive() const
{
    return m_handler && (!m_handler->address || !m_handler->owner.expired());
}

void Listener::operator()(const Event& event) const
{
    if (!isAlive())
        return;
    // Both locals keep the function and its owner alive through the call, even if it drops the
    // last other reference to either.
    const auto handler = m_handler;
    const auto owner = handler->owner.lock();
    handler->function(event);
}

} // namespace glisk
