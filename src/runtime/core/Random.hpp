#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

namespace glisk {

/// The game's source of chance: the same seed gives the same run. Not for secrets.
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// Uniform in [0, 1).
    double next();

    /// Makes these the next results, ahead of the seeded sequence.
    void force(std::initializer_list<double> results);

private:
    std::uint64_t m_state;
    std::deque<double> m_forced;
};

} // namespace glisk
