#pragma once

#include "runtime/core/Value.hpp"
#include "runtime/display/Child.hpp"

namespace glisk {

class FramingModule;

/// The base of every screen, part of a screen and button. It tears itself down when it leaves the stage.
class UIContener : public Sprite
{
public:
    /// Takes the data to show; its owner calls it, as a rule before showing it. A subclass whose data has
    /// a fixed shape adds a typed operation under another name.
    virtual void initialize(const Value& datas = {});

    /// Has the frame scheduler call the function once a frame until teardown; null stops the calls.
    /// The function may capture `this`.
    virtual void setOnEnterFrame(std::function<void()> function);

    /// Switches pointer input for it and all that it holds.
    virtual void setEnabled(bool enabled) { setPointerInput(enabled); }

    /// Whether GUIUtils::recursiveDestroy() gives it the full teardown.
    virtual bool isAutoClean() const { return false; }

    /// Stops its clips and its per-frame function. With an event it is the automatic teardown; without, the
    /// full one, in which subclasses release more. An override must bear being called again, when its
    /// Child fields may be gone.
    virtual void destroy(const Event* event = nullptr);

    const std::string& hashId() const { return m_hashId; }

protected:
    void construct() override;

    /// Each time it enters the stage. An override that skips its base gives up the automatic teardown.
    virtual void added(const Event* event = nullptr);
    virtual void removedFromStage(const Event* event) { destroy(event); }

private:
    Ref<FramingModule> m_frameModule;
    std::string m_hashId;
};

} // namespace glisk
