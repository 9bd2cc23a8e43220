#pragma once

#include "runtime/events/EventDispatcher.hpp"

namespace glisk {

/// The application-wide event bus, for news that concerns no object in particular.
class GUIDispatcher : public EventDispatcher
{
public:
    static GUIDispatcher& getInstance();

protected:
    void construct() override;
};

} // namespace glisk
