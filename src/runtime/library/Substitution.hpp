#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glisk {

/// Template parameters by name; a later one hides an earlier one.
using Parameters = std::vector<std::pair<std::string_view, std::string>>;

/// The text with each {name} or {arithmetic} replaced. Throws Error for one that cannot be worked out.
std::string substitute(std::string_view text, const Parameters& parameters);

} // namespace glisk
