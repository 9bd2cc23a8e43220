#pragma once

#include <functional>
#include <utility>

namespace glisk {

class Relegate
{
public:
    Relegate() = delete;

    /// A function that calls `handler` with its own arguments followed by copies of `bound`.
    template <class Handler, class... Bound>
    static auto create(Handler handler, Bound... bound)
    {
        return [handler = std::move(handler), ... bound = std::move(bound)](auto&&... arguments) {
            std::invoke(handler, std::forward<decltype(arguments)>(arguments)..., bound...);
        };
    }
};

} // namespace glisk
