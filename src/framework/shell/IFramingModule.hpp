#pragma once

namespace glisk {

class Event;

/// A unit of per-frame work, as the frame scheduler sees it.
class IFramingModule
{
public:
    virtual ~IFramingModule() = default;

    /// Makes doActionSkip(), which does nothing, the work of each frame.
    virtual void setModeSkip() = 0;
    virtual void doActionSkip() = 0;
    virtual void doAction() = 0;

    /// -1 while it is not registered.
    virtual int id() const = 0;
    virtual void setId(int id) = 0;
    /// Lower runs earlier; a change counts from the next frame.
    virtual int priority() const = 0;
    virtual void setPriority(int priority) = 0;
    virtual void initPriority() = 0;

    virtual void registerFraming() = 0;
    virtual void unregisterFraming() = 0;
    virtual void destroy(const Event* event = nullptr) = 0;
};

} // namespace glisk
