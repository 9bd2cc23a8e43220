#pragma once

#include <string>

namespace glisk {

/// Another game that the earn-more screen links to.
struct VeskaEarnMoreBtnGameDatas
{
    std::string refUrl() const { return url + "?ref=cross_app"; }

    std::string id;
    std::string url;
};

} // namespace glisk
