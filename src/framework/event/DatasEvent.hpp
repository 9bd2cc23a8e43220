#pragma once

#include "runtime/core/Value.hpp"
#include "runtime/events/Event.hpp"

namespace glisk {

/// Base of the events that carry one value.
class DatasEvent : public Event
{
public:
    explicit DatasEvent(EventType type, Value datas = {}) : Event(type), m_datas(std::move(datas)) {}

    const Value& datas() const { return m_datas; }

private:
    Value m_datas;
};

} // namespace glisk
