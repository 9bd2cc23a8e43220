/*
 * Keeps the nesting depth and the object count of symbols within their limits, throwing before
 * either counter changes.
 */
#include "runtime/library/ObjectBudget.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"

#include <utility>

namespace glisk {

ObjectBudget::Level::Level(ObjectBudget& budget, int ancestors, const std::string& origin) : m_budget(budget)
{
    constexpr int DEEPEST = 100;
    if (budget.m_depth + ancestors >= DEEPEST)
        throw Error("{}: symbols are nested more than {} deep; does one hold itself?", origin, DEEPEST);
    ++budget.m_depth;
}

void ObjectBudget::take(std::size_t objects, const std::string& origin)
{
    // On the first call in a new frame, what was given back earlier becomes available. With 90 of
    // 100 taken and 30 given back, 20 more are refused in this frame but fit in the next.
    if (std::exchange(m_frame, runtime().frame()) != runtime().frame())
        m_taken -= std::exchange(m_givenBack, 0);
    if (m_taken + objects > m_most)
        throw Error("{}: symbols make more than {} objects", origin, m_most);
    m_taken += objects;
}

} // namespace glisk
