#pragma once

#include <optional>
#include <string>

namespace glisk {

struct LocalisedString
{
    std::string text;
    /// Whether the text is markup; unset when its table does not say.
    std::optional<bool> html;

    bool operator==(const LocalisedString&) const = default;
};

} // namespace glisk
