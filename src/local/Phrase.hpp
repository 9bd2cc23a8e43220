#pragma once

#include <string_view>

namespace glisk {

/// A text of a stand-in's own. Stand-ins are not part of the application, so they do without its string
/// tables.
struct Phrase
{
    /// In the device's language, or in English.
    std::string_view text() const;

    std::string_view en;
    std::string_view fr;
    std::string_view de;
    std::string_view es;
    std::string_view pt;
};

} // namespace glisk
