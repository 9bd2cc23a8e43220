#pragma once

#include "framework/lang/Locale.hpp"
#include "framework/lang/LocalisedString.hpp"
#include "runtime/Runtime.hpp"

#include <map>

namespace glisk {

/// What Locale keeps.
struct LocaleState
{
    using Table = std::map<std::string, LocalisedString>;

    struct File
    {
        std::string path;
        /// From the start of its load, unless that fails.
        bool loaded = false;
    };

    static LocaleState& get() { return runtime().state<LocaleState>(); }

    /// Null when the language or the id is absent.
    const LocalisedString* find(const std::string& id, const std::string& code) const
    {
        const auto table = tables.find(code);
        if (table == tables.end())
            return nullptr;
        const auto entry = table->second.find(id);
        return entry == table->second.end() ? nullptr : &entry->second;
    }

    Locale::Options options;
    std::string defaultLang;
    std::string loadingTagPath;
    Locale::Callback callback;
    bool xmlLoaded = false;

    std::map<std::string, std::vector<File>> files;
    std::map<std::string, Table> tables;
    /// The language merged or switched to last.
    std::string currentTableLang;
    std::map<std::string, std::string> numericIds;
    std::vector<std::pair<Weak<TextField>, std::string>> delayedInstances;
};

} // namespace glisk
