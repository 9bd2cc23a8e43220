#pragma once

#include <memory>

namespace glisk {

template <auto Release>
struct Releaser
{
    void operator()(auto* handle) const { Release(handle); }
};

/// A handle from a C library, given back with `Release`.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

} // namespace glisk
