#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glisk {

/// How the shop opens. The shop keeps `tab` and `page` up to date, so that it can be reopened where it was.
struct VeskaShopModuleDatas
{
    static constexpr int NONE = -1;

    /// The ids of the articles on a first tab of recommendations; nothing for no such tab.
    std::optional<std::vector<std::string>> highLightItems = {};
    int tab = NONE;
    int page = NONE;
};

} // namespace glisk
