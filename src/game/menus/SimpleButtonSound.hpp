#pragma once

#include "runtime/display/SimpleButton.hpp"

namespace glisk {

/// A plain button that ticks under the pointer.
class SimpleButtonSound : public SimpleButton
{
protected:
    void construct() override;

private:
    void onOver();
};

} // namespace glisk
