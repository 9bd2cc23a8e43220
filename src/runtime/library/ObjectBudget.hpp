#pragma once

#include "runtime/core/Object.hpp"

#include <cstdint>
#include <string>

namespace glisk {

/// Bounds the display objects that the symbols of one class scope make. A few lines of symbols that hold
/// many of each other, or themselves on a later frame, would otherwise take all time and memory.
class ObjectBudget
{
public:
    /// Counts one level of symbols being built inside each other, for as long as it lives.
    class Level
    {
    public:
        /// Throws Error when that, with the container's own ancestors, is too deep.
        Level(ObjectBudget& budget, int ancestors, const std::string& origin);
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        ~Level() { --m_budget.m_depth; }

    private:
        ObjectBudget& m_budget;
    };

    explicit ObjectBudget(std::size_t most) : m_most(most) {}

    /// Throws Error, taking nothing, when there are not that many left.
    void take(std::size_t objects, const std::string& origin);
    /// They can be taken again from the next frame on, so that the work of a frame is bounded too.
    void giveBack(std::size_t objects) { m_givenBack += objects; }

private:
    std::size_t m_most;
    std::size_t m_taken = 0;
    std::size_t m_givenBack = 0;
    std::int64_t m_frame = 0;
    int m_depth = 0;
};

} // namespace glisk
