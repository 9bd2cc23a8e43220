#pragma once

#include <cstdint>

namespace glisk {

/// Whole days from one instant to another, rounded down. With `absolute`, their order does not matter.
class UtilsDate
{
public:
    UtilsDate() = delete;

    /// In milliseconds since 1970.
    static int getDaysBetweenDates(std::int64_t from, std::int64_t to, bool absolute = true);
    /// In seconds since 1970.
    static int getDaysBetweenTimestamp(std::int64_t from, std::int64_t to, bool absolute = true);
};

} // namespace glisk
