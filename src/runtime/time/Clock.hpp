#pragma once

#include <cstdint>

namespace glisk {

class Clock
{
public:
    virtual ~Clock() = default;

    /// Milliseconds since the application started; never goes back.
    virtual std::int64_t millis() const = 0;
    /// Milliseconds since 1970, UTC. May be read from any thread.
    virtual std::int64_t epochMillis() const = 0;
    /// Whether time passes only when told to. Work on other threads is then waited for, so runs repeat.
    virtual bool isVirtual() const = 0;
};

} // namespace glisk
