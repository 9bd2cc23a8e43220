/*
 * Makes, moves and removes a sprite's children to match the timeline's current frame. show() walks
 * the slots, which share their indices with the placements, and lets place() make what is missing
 * and pose() update what stays. Starting is a separate step: place() only marks a sprite as due,
 * so show() is followed by startComponents(), as attach() does for the first frame.
 */
#include "runtime/library/TimelinePlayer.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/library/ObjectBudget.hpp"

namespace glisk {
namespace {

int ancestorsOf(const DisplayObject& object)
{
    return object.parent() ? 1 + ancestorsOf(*object.parent()) : 0;
}

} // namespace

TimelinePlayer::TimelinePlayer(Sprite& owner, const Timeline& timeline)
    : m_owner(owner), m_timeline(timeline), m_budget(timeline.budget)
{
    m_budget->take(timeline.placements.size(), timeline.origin);
    m_slots.resize(timeline.placements.size());
}

TimelinePlayer::~TimelinePlayer()
{
    m_budget->giveBack(m_slots.size());
}

void TimelinePlayer::attach(Sprite& owner, const Timeline& timeline)
{
    if (timeline.building)
        throw Error("{}: the symbol holds itself", timeline.origin);
    timeline.building = true;
    // Clears the flag on every way out, also when a child's creation throws, so that the symbol
    // can be built again.
    const std::unique_ptr<bool, void (*)(bool*)> done(&timeline.building, [](bool* flag) { *flag = false; });

    owner.m_player = std::make_unique<TimelinePlayer>(owner, timeline);
    owner.m_player->show(1);
    owner.m_player->startComponents();
}

void TimelinePlayer::show(int frame)
{
    if (std::exchange(m_frame, frame) == frame)
        return;

    // A child's stage listener may send the owner to another frame; that later call then holds.
    for (std::size_t i = 0; i < m_slots.size() && m_frame == frame; ++i) {
        const Placement& placement = m_timeline.placements[i];
        Slot& slot = m_slots[i];
        if (!placement.existsAt(frame)) {
            if (const auto gone = std::exchange(slot, {}).object)
                m_owner.removeChild(*gone);
        } else if (!slot.placed) {
            place(i, frame);
        } else if (slot.object) {
            pose(placement, *slot.object, frame, false);
        }
    }
}

void TimelinePlayer::place(std::size_t index, int frame)
{
    const Placement& placement = m_timeline.placements[index];
    // Set before create(), so a child whose creation throws is not tried again at each frame of
    // its span.
    m_slots[index].placed = true;
    const ObjectBudget::Level level(*m_budget, ancestorsOf(m_owner), m_timeline.origin);
    const auto object = placement.create();
    object->setName(placement.name);
    if (!placement.visible)
        object->setVisible(false);
    if (!placement.pointer)
        object->asSprite() ? object->asSprite()->setPointerInput(false) : object->setMouseEnabled(false);
    if (placement.clip)
        object->setClipRect(*placement.clip);
    if (placement.tint)
        object->setColorTransform(*placement.tint);
    if (!placement.filters.empty())
        object->setFilters(placement.filters);
    pose(placement, *object, frame, true);

    // The slot is filled before addChildAt(), as a listener may call show() again and must find
    // the child there to move or remove it.
    m_slots[index] = {object, true, object->asSprite() != nullptr};
    m_owner.addChildAt(object, depthFor(index));
}

// Puts the child just above the nearest lower slot that is still in the owner. With slots 0 and 2
// at child indices 0 and 1, slot 1 gets 0 + 1 = 1.
int TimelinePlayer::depthFor(std::size_t index) const
{
    while (index-- > 0) {
        if (const auto& below = m_slots[index].object; below && below->parent() == &m_owner)
            return m_owner.getChildIndex(*below) + 1;
    }
    return 0;
}

void TimelinePlayer::pose(const Placement& placement, DisplayObject& object, int frame, bool first)
{
    // What the library does not animate is left to the code after the first frame.
    for (const Track& track : placement.tracks) {
        if (first || track.keys.size() > 1)
            setProperty(object, track.property, track.valueAt(frame));
    }
    if (placement.isGroup) {
        TimelinePlayer& group = *object.asSprite()->m_player;
        group.show(frame);
        group.startComponents();
    }
}

void TimelinePlayer::startComponents()
{
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        // The mark is cleared before the handler runs, so a nested call does not start the
        // component twice.
        if (!std::exchange(m_slots[i].startDue, false) || !m_slots[i].object)
            continue;
        const auto component = ref(m_slots[i].object->asSprite());
        runHandler(m_timeline.origin, [&] {
            for (const auto& [name, value] : m_timeline.placements[i].parameters)
                component->setParameter(name, value);
            component->onPlaced();
        });
    }
}

Ref<DisplayObject> TimelinePlayer::field(std::string_view name) const
{
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].object && m_timeline.placements[i].name == name)
            return m_slots[i].object;
    }
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const Sprite* inner = m_slots[i].object ? m_slots[i].object->asSprite() : nullptr;
        // Only unnamed children without a class of their own are searched, so that their named
        // children count as this container's fields.
        if (!inner || !inner->m_player || !m_timeline.placements[i].name.empty() || inner->hasOwnClass())
            continue;
        if (auto found = inner->m_player->field(name))
            return found;
    }
    return nullptr;
}

void TimelinePlayer::clearField(std::string_view name)
{
    // A namesake that is still in place keeps following the timeline.
    std::size_t cleared = m_slots.size();
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        // The first namesake is taken unless a later one has lost its parent: with slot 1 in place
        // and slot 4 removed, slot 4 is cleared.
        if (m_slots[i].object && m_timeline.placements[i].name == name &&
            (cleared == m_slots.size() || !m_slots[i].object->parent()))
            cleared = i;
    }
    if (cleared < m_slots.size())
        retainForFrame(std::exchange(m_slots[cleared].object, nullptr));
}

} // namespace glisk
