#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace glisk {

template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
using Weak = std::weak_ptr<T>;

/// Base of everything that is reference-counted. Create one with make(), or from its Class.
class Object : public std::enable_shared_from_this<Object>
{
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    /// The second phase of construction: the object is owned, a symbol's children are in place and
    /// virtual calls reach the final class. An override calls its base first.
    virtual void construct() {}

private:
    friend void finishConstruction(Object& object);
};

/// Runs the second phase of construction. Only factories call it.
void finishConstruction(Object& object);

/// Keeps the object alive at least until the end of the current frame.
void retainForFrame(Ref<Object> object);

template <class T, class... Args>
Ref<T> make(Args&&... args)
{
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    finishConstruction(*object);
    return object;
}

/// An owning reference to an object; null gives null.
template <class T>
Ref<T> ref(T* object)
{
    return object ? Ref<T>(object->shared_from_this(), object) : nullptr;
}

/// The object as a T, or null when it is something else.
template <class T, class From>
Ref<T> as(const Ref<From>& object)
{
    return std::dynamic_pointer_cast<T>(object);
}

/// Wraps a function, or a method of `owner`, into a callback that holds the owner while it runs and does
/// nothing once the owner is gone.
template <class T, class F>
auto guarded(T* owner, F function)
{
    return [weak = Weak<T>(ref(owner)), function = std::move(function)](auto&&... args) {
        if (const auto alive = weak.lock()) {
            if constexpr (std::is_member_function_pointer_v<F>)
                std::invoke(function, *alive, std::forward<decltype(args)>(args)...);
            else
                function(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace glisk
