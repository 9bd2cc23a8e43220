#pragma once

#include "framework/gui/WithStates.hpp"

namespace glisk {

/// A state container with no data hook, no per-frame function and no automatic teardown.
class UISimpleStateContener : public WithStates<Sprite>
{
public:
    /// Releases the states and frees the container itself.
    virtual void destroy(const Event* event = nullptr);

protected:
    void construct() override;

    virtual void added(const Event* event = nullptr);
    virtual void removedFromStage(const Event*) {}
};

} // namespace glisk
