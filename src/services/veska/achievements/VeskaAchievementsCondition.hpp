#pragma once

#include <string>

namespace glisk {

class VeskaStat;

/// A threshold on one statistic. Each operation takes that statistic; null, for one that is not declared,
/// counts as 0.
class VeskaAchievementsCondition
{
public:
    VeskaAchievementsCondition(std::string statId, int threshold, bool unique = false)
        : m_statId(std::move(statId)), m_threshold(threshold), m_unique(unique)
    {}

    const std::string& statId() const { return m_statId; }
    int getStatValue() const { return m_threshold; }

    bool checkStat(const VeskaStat* stat) const;
    /// In percent, rounded down; any progress at all shows as 1 or more.
    int getCompletion(const VeskaStat* stat) const;
    /// The value, kept between 0 and the threshold.
    int getStep(const VeskaStat* stat) const;
    int getCurValue(const VeskaStat* stat) const;

private:
    std::string m_statId;
    int m_threshold;
    bool m_unique;
};

} // namespace glisk
