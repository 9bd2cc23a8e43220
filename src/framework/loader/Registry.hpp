#pragma once

#include "runtime/core/Value.hpp"

#include <map>

namespace glisk {

class LoaderView;

struct RegistryEntry
{
    enum class Kind
    {
        Text,
        Display,
        Holder
    };

    Kind kind = Kind::Holder;
    Value content = {};
    std::size_t bytes = 0;
    /// What loaded a display entry.
    Ref<LoaderView> view = nullptr;
};

/// The state that all VornLoaders share. Other code goes through VornLoader's class operations.
struct Registry
{
    static Registry& get();

    /// By the id rule; null when there is none.
    const RegistryEntry* find(std::string_view name, std::string_view tagPath) const;

    std::map<std::string, RegistryEntry> entries;
    bool crashOnIOError = true;
};

} // namespace glisk
