/*
 * Collects lamps from the drawings, puts them in order and runs light along them. Lamps are
 * switched off as they are collected, and a Chase counts on that, since its constructor only
 * lights. From then on advance() moves the light by changing the index that light() and off()
 * start from. The lists hold references, so sorting or copying them leaves the drawings alone.
 */
#include "services/veska/slotmachine/SlotMachineLamps.hpp"

#include <algorithm>
#include <cmath>

namespace glisk::slotLamps {

namespace {

// The step must be above zero, or the loop would not end. An index past the last lamp changes
// nothing.
void setEvery(int index, const Lamps& lamps, int step, std::string_view look)
{
    for (; index < std::ssize(lamps); index += step)
        lamps[index]->setState(look);
}

} // namespace

void fillStackBG(const Ref<UIStateContener>& lamp, Lamps& lamps)
{
    lamp->setState(BG_STATE_OFF);
    lamps.push_back(lamp);
}

Lamps lampsOf(const Sprite& container)
{
    Lamps lamps;
    // Only direct children are looked at, and those that are not lamps are passed over.
    for (const auto& child : container.children()) {
        if (const auto lamp = as<UIStateContener>(child))
            fillStackBG(lamp, lamps);
    }
    return lamps;
}

Lamps raysOf(const Sprite& background)
{
    Lamps rays;
    for (const char* name : {"mcRayon0", "mcRayon1"})
        fillStackBG(background.get<UIStateContener>(name), rays);
    return rays;
}

void light(int index, const Lamps& lamps, int step)
{
    setEvery(index, lamps, step, BG_STATE_ON);
}

void off(int index, const Lamps& lamps, int step)
{
    setEvery(index, lamps, step, BG_STATE_OFF);
}

bool xAscending(const Ref<UIStateContener>& a, const Ref<UIStateContener>& b)
{
    return a->x() < b->x();
}

bool xDescending(const Ref<UIStateContener>& a, const Ref<UIStateContener>& b)
{
    // Swapping the arguments, instead of negating the result, keeps lamps at the same place equal,
    // as the sort requires.
    return xAscending(b, a);
}

bool yAscending(const Ref<UIStateContener>& a, const Ref<UIStateContener>& b)
{
    return a->y() < b->y();
}

bool yDescending(const Ref<UIStateContener>& a, const Ref<UIStateContener>& b)
{
    return yAscending(b, a);
}

Lamps sorted(Lamps lamps, Order order)
{
    std::ranges::stable_sort(lamps, order);
    return lamps;
}

Lamps sortHour(const Lamps& lamps)
{
    if (lamps.empty())
        return {};
    // Another lamp of the top edge serves as well as the corner, since the first edge gathers the
    // whole row by its height.
    Ref<UIStateContener> corner = lamps.front();
    for (const auto& lamp : lamps) {
        if (lamp->x() < corner->x() && lamp->y() < corner->y())
            corner = lamp;
    }

    Lamps ring;
    // Adds the lamps that share a coordinate with the last one added, so each edge starts where
    // the one before it ended. Corners at (0,0), (9,0), (9,9) and (0,9) come out in that order.
    const auto addEdge = [&](double (DisplayObject::*coordinate)() const, Order order) {
        const DisplayObject& start = ring.empty() ? *corner : *ring.back();
        Lamps edge = lamps;
        // Whole units are compared, so 12.2 and 12.9 lie on the same edge. Lamps already in the
        // ring are dropped, or corners would come twice.
        std::erase_if(edge, [&](const auto& lamp) {
            return std::floor((*lamp.*coordinate)()) != std::floor((start.*coordinate)()) ||
                   std::ranges::count(ring, lamp) > 0;
        });
        std::ranges::copy(sorted(std::move(edge), order), std::back_inserter(ring));
    };
    addEdge(&DisplayObject::y, xAscending);
    addEdge(&DisplayObject::x, yAscending);
    addEdge(&DisplayObject::y, xDescending);
    addEdge(&DisplayObject::x, yDescending);
    return ring;
}

Chase::Chase(std::vector<Lamps> rows, int step, int speed)
    : m_rows(std::move(rows)), m_step(step), m_speed(speed), m_counter(speed)
{
    for (const Lamps& row : m_rows)
        light(m_index, row, m_step);
}

void Chase::advance()
{
    if (--m_counter >= 0)
        return;
    m_counter = m_speed;
    const int previous = std::exchange(m_index, (m_index + 1) % (m_step + 1));
    for (const Lamps& row : m_rows) {
        // Off comes first because the two sets can overlap. With a step of 3 the index wraps from
        // 3 to 0, and both include lamps 3 and 6, which the other order would leave dark.
        off(previous, row, m_step);
        light(m_index, row, m_step);
    }
}

Chase titleChase(const Sprite& background, int speed)
{
    return Chase({sortHour(lampsOf(*background.get<Sprite>("mcTitle")))}, BG_TITLE_OFFSET, speed);
}

} // namespace glisk::slotLamps
