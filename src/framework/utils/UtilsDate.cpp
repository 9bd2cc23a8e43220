/*
 * Counts the whole days in a span by dividing it by the length of a day in the caller's unit,
 * milliseconds or seconds.
 */
#include "framework/utils/UtilsDate.hpp"

#include "runtime/core/Numbers.hpp"

#include <cmath>

namespace glisk {

namespace {

constexpr double SECONDS_PER_DAY = 86400;

int wholeDays(std::int64_t from, std::int64_t to, double unitsPerDay, bool absolute)
{
    const double span = static_cast<double>(to) - static_cast<double>(from);
    // Floor rounds towards minus infinity: 36 hours give 1, and -1 hour gives -1 unless `absolute`
    // is set.
    return toInt(std::floor((absolute ? std::abs(span) : span) / unitsPerDay));
}

} // namespace

int UtilsDate::getDaysBetweenDates(std::int64_t from, std::int64_t to, bool absolute)
{
    return wholeDays(from, to, SECONDS_PER_DAY * 1000, absolute);
}

int UtilsDate::getDaysBetweenTimestamp(std::int64_t from, std::int64_t to, bool absolute)
{
    return wholeDays(from, to, SECONDS_PER_DAY, absolute);
}

} // namespace glisk
