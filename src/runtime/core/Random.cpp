#include "runtime/core/Random.hpp"

namespace glisk {

double Random::next()
{
    if (!m_forced.empty()) {
        const double result = m_forced.front();
        m_forced.pop_front();
        return result;
    }
    // SplitMix64. The standard distributions give different results from one library to another.
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

void Random::force(std::initializer_list<double> results)
{
    m_forced.insert(m_forced.end(), results);
}

} // namespace glisk
