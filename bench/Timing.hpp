#pragma once

#include "runtime/Runtime.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <vector>

namespace glisk {

double millisecondsOf(const auto& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The processor time that this thread has had. Unlike the clock's, it leaves out other programs' turns.
inline double threadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The time that this share of the times does not exceed: 0.5 for the median, 1 for the worst.
inline double quantile(std::vector<double> times, double share)
{
    std::ranges::sort(times);
    return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
}

inline double mebibytesInUse()
{
    return static_cast<double>(Runtime::memoryInUse()) / (1 << 20);
}

inline double heapMebibytesInUse()
{
    return static_cast<double>(Runtime::heapInUse()) / (1 << 20);
}

/// The floor for any renderer: the median time of one copy of the frame.
inline double copyMilliseconds(const std::vector<std::uint32_t>& pixels)
{
    std::vector<std::uint32_t> copy(pixels.size());
    std::vector<double> times(51);
    std::ranges::generate(times, [&] {
        return millisecondsOf([&] {
            std::ranges::copy(pixels, copy.begin());
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        });
    });
    return quantile(times, 0.5);
}

} // namespace glisk
