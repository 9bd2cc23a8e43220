#pragma once

#include "services/veska/achievements/VeskaAchievement.hpp"
#include "services/veska/achievements/VeskaStat.hpp"

#include <map>

namespace glisk {

class XmlDocument;

using StatMap = std::map<std::string, VeskaStat, std::less<>>;
using AchievementList = std::vector<Ref<VeskaAchievement>>;

/// The records that "metas.xml" declares.
struct MetasDescription
{
    /// Throws Error for a statistic of an unknown type.
    static MetasDescription read(const XmlDocument& description);

    StatMap stats;
    /// In display order.
    AchievementList achievements;
};

} // namespace glisk
