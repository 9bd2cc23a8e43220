#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

class XmlDocument;

/// The experience points, and the levels they make.
class VeskaGameMgr
{
public:
    /// `onLevelUp` runs once for each gain that raises the level, however far.
    explicit VeskaGameMgr(int points = 0, std::function<void()> onLevelUp = nullptr)
        : m_points(points), m_onLevelUp(std::move(onLevelUp))
    {}

    void initialize(Ref<XmlDocument> winAndUse);

    int getXpPoints() const { return m_points; }
    /// From 1.
    int getXpLevel() const;
    /// The points at which each level after the first begins.
    const std::vector<int>& getXpLevels() const { return m_thresholds; }
    /// The points at which this level began.
    int getMinXpLevel() const;
    /// The points of the next level, or of the last when there is no next.
    int getMaxXpLevel() const;

    /// Adds and announces what the description gives for the event, and answers it.
    int winXpOfEvent(std::string_view event, const Value& stats, int score = -1);
    void addXPPoints(int points);

private:
    std::size_t thresholdsPassed() const;

    int m_points;
    std::function<void()> m_onLevelUp;
    std::vector<int> m_thresholds;
    Ref<XmlDocument> m_winAndUse;
};

} // namespace glisk
