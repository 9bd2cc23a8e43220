#pragma once

namespace glisk {

/// Process-wide state that takes part in the application's life. Runtime::state() finds out by itself
/// that a type is one, and calls the systems in the order they were first used.
class System
{
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Before anything else in a frame: the place to deliver what came from outside.
    virtual void beginFrame() {}
    /// On deactivation and on exit: the place to write what must not be lost.
    virtual void flush() {}
};

} // namespace glisk
