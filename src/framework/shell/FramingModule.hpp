#pragma once

#include "framework/shell/IFramingModule.hpp"
#include "runtime/events/EventDispatcher.hpp"

namespace glisk {

/// Calls `doActionCall` once a frame, from the frame after it is made until it is destroyed or its owner
/// lets go of it.
class FramingModule : public EventDispatcher, public IFramingModule
{
public:
    void setModeSkip() override;
    void doActionSkip() override {}
    void doAction() override;

    int id() const override { return m_id; }
    void setId(int id) override { m_id = id; }
    int priority() const override { return m_priority; }
    void setPriority(int priority) override { m_priority = priority; }
    void initPriority() override { m_priority = 0; }

    void registerFraming() override;
    void unregisterFraming() override;
    void destroy(const Event* event = nullptr) override;

    std::function<void()> doActionCall;

protected:
    void construct() override;

private:
    int m_id = -1;
    int m_priority = 0;
};

} // namespace glisk
