/*
 * Derives the level from the points each time it is asked for, by counting the thresholds that the
 * points have reached. Nothing but the points is stored, so the level cannot disagree with them.
 * The description must be read by initialize() first, as without thresholds the level stays 1.
 */
#include "services/veska/VeskaGameMgr.hpp"

#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"
#include "services/veska/VeskaCatalogue.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaWinDatas.hpp"
#include "services/veska/VeskaWinRules.hpp"

namespace glisk {

void VeskaGameMgr::initialize(Ref<XmlDocument> winAndUse)
{
    m_winAndUse = std::move(winAndUse);
    m_thresholds.clear();
    const pugi::xml_node levels = catalogue::rootOf(m_winAndUse).child("vars").child("xp").child("levels");
    // Empty pieces are skipped, so that a missing list or a trailing comma adds no threshold.
    for (const std::string& threshold : text::split(catalogue::textOf(levels), ","))
        if (!threshold.empty())
            m_thresholds.push_back(toInt(parseNumber(threshold)));
}

// Stops at the first threshold not reached, so the list must be ascending. With 100, 250, 500 and
// 250 points, two are passed: the level is 3, it began at 250 and the next begins at 500.
std::size_t VeskaGameMgr::thresholdsPassed() const
{
    std::size_t passed = 0;
    while (passed < m_thresholds.size() && m_thresholds[passed] <= m_points)
        ++passed;
    return passed;
}

int VeskaGameMgr::getXpLevel() const
{
    return static_cast<int>(thresholdsPassed()) + 1;
}

int VeskaGameMgr::getMinXpLevel() const
{
    const std::size_t passed = thresholdsPassed();
    return passed == 0 ? 0 : m_thresholds[passed - 1];
}

int VeskaGameMgr::getMaxXpLevel() const
{
    const std::size_t passed = thresholdsPassed();
    return passed < m_thresholds.size() ? m_thresholds[passed] : getMinXpLevel();
}

int VeskaGameMgr::winXpOfEvent(std::string_view event, const Value& stats, int score)
{
    const pugi::xml_node rule = winRules::ruleOf(catalogue::rootOf(m_winAndUse), "xp", event);
    const int total = winRules::totalOf(rule, stats, score);
    if (total > 0) {
        // Announced before the points are added, so that this notice comes ahead of the one for a
        // new level.
        VeskaLoader::getInstance().addVeskaNotif({VeskaWinDatas::TYPE_XP_POINTS, total});
        addXPPoints(total);
    }
    return total;
}

void VeskaGameMgr::addXPPoints(int points)
{
    // The level is compared before and after the sum, so a gain that passes several thresholds
    // gives one notice and one callback.
    const int before = getXpLevel();
    m_points = wrappingAdd(m_points, points);
    if (getXpLevel() <= before)
        return;
    VeskaLoader::getInstance().addVeskaNotif({VeskaWinDatas::TYPE_XP_LEVEL, 1});
    if (m_onLevelUp)
        m_onLevelUp();
}

} // namespace glisk
