/*
 * Measures a statistic against a threshold; the test, the percentage and the step all start from
 * getCurValue, so they agree on what an undeclared statistic counts for.
 */
#include "services/veska/achievements/VeskaAchievementsCondition.hpp"

#include "services/veska/achievements/VeskaStat.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {

bool VeskaAchievementsCondition::checkStat(const VeskaStat* stat) const
{
    return getCurValue(stat) >= m_threshold;
}

int VeskaAchievementsCondition::getCompletion(const VeskaStat* stat) const
{
    const int value = getCurValue(stat);
    // With the two early returns, the division sees a threshold above a positive value, never 0.
    // For 1 of 300 the result is 0, raised to 1.
    if (value <= 0)
        return 0;
    if (value >= m_threshold)
        return 100;
    // Dividing first is what the platforms have always been sent: 29 of 100 is 28.
    return std::max(1, static_cast<int>(std::floor(static_cast<double>(value) / m_threshold * 100)));
}

int VeskaAchievementsCondition::getStep(const VeskaStat* stat) const
{
    const int value = getCurValue(stat);
    return value <= 0 ? 0 : std::min(value, m_threshold);
}

int VeskaAchievementsCondition::getCurValue(const VeskaStat* stat) const
{
    return stat ? stat->getSumValue(m_unique) : 0;
}

} // namespace glisk
