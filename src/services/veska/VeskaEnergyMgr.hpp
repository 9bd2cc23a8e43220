#pragma once

#include "runtime/core/Value.hpp"

#include <pugixml.hpp>

#include <map>

namespace glisk {

class XmlDocument;
struct VeskaItemDesc;

/// The energy that runs cost, which comes back with time. Times are the server's, in seconds, and `stats`
/// is a map from statistic to count. Every change drops what had regenerated short of a whole point.
class VeskaEnergyMgr
{
public:
    /// Holds whatever maximum the description gives.
    static constexpr double CAP = 100;

    /// From the profile's energy element.
    void initialize(pugi::xml_node energy, Ref<XmlDocument> winAndUse);

    /// Rounded down.
    int current_energy() const;
    int min_energy() const { return 0; }
    int max_energy() const { return m_maximum; }
    /// When the energy last changed.
    int tick() const { return m_tick; }
    /// False when the description gives no usable fill duration or value: waiting then leads nowhere.
    bool regenerates() const { return m_fillDuration > 0 && m_fillValue > 0; }

    bool hasEnoughEnergy(const Value& stats) const;
    /// Seconds from tick() until there is enough; 0 unless regenerates().
    int getWaitingTime(const Value& stats, int now) const;

    /// Regenerates up to now; true when a whole point was crossed.
    bool interpolate(int now);
    /// Pays for one unit of the statistic; false when that is free.
    bool automaticUse(const std::string& stat, int now);
    void addEnergyByItem(const VeskaItemDesc& item, int now);
    /// The points that one use of the item restores.
    int refillOf(const VeskaItemDesc& item) const;
    void winEnergyOfEvent(std::string_view event, const Value& stats, int now);
    void cheatAddEnergy(int n);

private:
    int costOf(const std::string& stat) const;
    double missingFor(const Value& stats) const;
    void change(double by, int now);

    double m_energy = 0;
    int m_tick = 0;
    int m_maximum = 0;
    int m_fillDuration = 0;
    int m_fillValue = 0;
    std::map<std::string, int> m_costs;
    Ref<XmlDocument> m_winAndUse;
};

} // namespace glisk
