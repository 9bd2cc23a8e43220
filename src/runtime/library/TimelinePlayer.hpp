#pragma once

#include "runtime/library/Timeline.hpp"

namespace glisk {

/// Keeps one container's children in step with a timeline. Internal to the runtime.
class TimelinePlayer
{
public:
    TimelinePlayer(Sprite& owner, const Timeline& timeline);
    TimelinePlayer(const TimelinePlayer&) = delete;
    TimelinePlayer& operator=(const TimelinePlayer&) = delete;
    ~TimelinePlayer();

    /// Gives a new container the timeline, and the children of its first frame.
    static void attach(Sprite& owner, const Timeline& timeline);

    const Timeline& timeline() const { return m_timeline; }

    /// Adds, moves and removes children as that frame has them.
    void show(int frame);
    /// Hands newly placed children their parameters and starts them.
    void startComponents();

    Ref<DisplayObject> field(std::string_view name) const;
    void clearField(std::string_view name);

private:
    struct Slot
    {
        /// Null while not placed, and once code has let go of it.
        Ref<DisplayObject> object;
        bool placed = false;
        bool startDue = false;
    };

    void place(std::size_t index, int frame);
    int depthFor(std::size_t index) const;
    static void pose(const Placement& placement, DisplayObject& object, int frame, bool first);

    Sprite& m_owner;
    const Timeline& m_timeline;
    /// The timeline may be gone before the player is.
    Ref<ObjectBudget> m_budget;
    std::vector<Slot> m_slots;
    int m_frame = 0;
};

} // namespace glisk
