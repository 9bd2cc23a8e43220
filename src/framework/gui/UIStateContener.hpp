#pragma once

#include "framework/gui/UIContener.hpp"
#include "framework/gui/WithStates.hpp"

namespace glisk {

/// A UIContener that shows one of its looks at a time. The state operations are in WithStates.
class UIStateContener : public WithStates<UIContener>
{
public:
    /// The full teardown also releases the states and frees every child; the automatic one leaves them.
    void destroy(const Event* event = nullptr) override;
};

} // namespace glisk
