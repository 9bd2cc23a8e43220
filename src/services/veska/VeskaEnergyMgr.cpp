/*
 * Keeps the energy as a fraction together with the time of its last change, and works out
 * regeneration from the two when asked. Prices and fill settings come from the description, the
 * starting amount and tick from the profile. Payments, refills and winnings pass through change(),
 * which holds the range and moves the tick.
 */
#include "services/veska/VeskaEnergyMgr.hpp"

#include "runtime/core/Numbers.hpp"
#include "services/veska/VeskaCatalogue.hpp"
#include "services/veska/VeskaItemDesc.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaWinDatas.hpp"
#include "services/veska/VeskaWinRules.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {

using catalogue::intOf;

void VeskaEnergyMgr::initialize(pugi::xml_node energy, Ref<XmlDocument> winAndUse)
{
    m_winAndUse = std::move(winAndUse);
    const pugi::xml_node description = catalogue::rootOf(m_winAndUse);
    const pugi::xml_node vars = description.child("vars").child("energy");
    m_maximum = intOf(vars.child("max").find_child_by_attribute("max", "max"));
    m_fillDuration = intOf(vars.child("fill").child("duration"));
    m_fillValue = intOf(vars.child("fill").child("value"));
    // Held to CAP and not to the described maximum, so energy above that maximum is kept.
    m_energy = std::clamp(catalogue::realOf(energy.child("value")), 0.0, CAP);
    m_tick = intOf(energy.child("tick"));
    // Prices are filed by element name alone, so when several "stats" elements name the same
    // statistic the last one counts.
    for (const pugi::xml_node stats :
         catalogue::descendants(description.child("use").child("energy"), "stats"))
        for (const pugi::xml_node cost : catalogue::children(stats))
            m_costs[cost.name()] = intOf(cost);
}

int VeskaEnergyMgr::current_energy() const
{
    return toInt(m_energy);
}

int VeskaEnergyMgr::costOf(const std::string& stat) const
{
    const auto found = m_costs.find(stat);
    return found == m_costs.end() ? 0 : found->second;
}

// Negative when there is energy to spare. A statistic without a price costs nothing, and
// multiplying as double keeps large counts from overflowing an int.
double VeskaEnergyMgr::missingFor(const Value& stats) const
{
    double cost = 0;
    for (const auto& [stat, count] : stats.entries())
        cost += double(costOf(stat)) * count.toInt();
    return cost - m_energy;
}

bool VeskaEnergyMgr::hasEnoughEnergy(const Value& stats) const
{
    return missingFor(stats) <= 0;
}

int VeskaEnergyMgr::getWaitingTime(const Value& stats, int) const
{
    const double missing = missingFor(stats);
    return missing < 0 || !regenerates() ? 0 : toInt(missing * m_fillDuration / m_fillValue);
}

// Stops at both ends: 99 plus 5 gives 100, and 2 minus 5 gives 0.
void VeskaEnergyMgr::change(double by, int now)
{
    m_energy = std::clamp(m_energy + by, 0.0, CAP);
    m_tick = now;
}

bool VeskaEnergyMgr::interpolate(int now)
{
    if (m_fillDuration <= 0)
        return false;
    // With energy 3.4, tick 100 and a duration of 60, time 130 gives 3.9, so nothing is stored and
    // the tick stays, letting the gain build up. Time 160 gives 4.4, which crosses 4 and is
    // stored.
    const double gain = (double(now) - m_tick) / m_fillDuration;
    if (std::floor(m_energy + gain) <= std::floor(m_energy))
        return false;
    change(gain, now);
    return true;
}

bool VeskaEnergyMgr::automaticUse(const std::string& stat, int now)
{
    const int cost = costOf(stat);
    if (cost > 0)
        change(-cost, now);
    return cost > 0;
}

int VeskaEnergyMgr::refillOf(const VeskaItemDesc& item) const
{
    // The first effect's value is a share of the maximum: 0.5 of a maximum of 30 restores 15
    // points. Further effects are not read.
    return item.effects.empty() ? 0 : toInt(roundHalfUp(parseNumber(item.effects.front().value) * m_maximum));
}

void VeskaEnergyMgr::addEnergyByItem(const VeskaItemDesc& item, int now)
{
    change(refillOf(item), now);
}

void VeskaEnergyMgr::winEnergyOfEvent(std::string_view event, const Value& stats, int now)
{
    const pugi::xml_node rule = winRules::ruleOf(catalogue::rootOf(m_winAndUse), "energy", event);
    // An event without a rule must not reach change(), which would move the tick and lose the
    // regeneration under way.
    if (!rule)
        return;
    const int total = winRules::totalOf(rule, stats);
    change(total, now);
    if (total > 0)
        VeskaLoader::getInstance().addVeskaNotif({VeskaWinDatas::TYPE_ENERGY, total});
}

void VeskaEnergyMgr::cheatAddEnergy(int n)
{
    // Counts from whole points, so 3.7 plus 2 gives 5. Passing the old tick leaves the
    // regeneration clock where it was.
    change(double(current_energy()) + n, m_tick);
}

} // namespace glisk
