#pragma once

#include "framework/gui/UIStateContener.hpp"
#include "runtime/events/InputEvents.hpp"

namespace glisk {

class AUIButtonSoundStateMgr;

/// A button with the looks "up" and, where its symbol has them, "over", "down" and "disable". An optional
/// plain child "hit" is its hit area. Owners listen for MouseEvent::CLICK on it.
///
/// Looks are rebuilt at every switch, so a caption set by code is set again in onChangeState().
class UIButton : public UIStateContener
{
public:
    /// A disabled button takes no pointer input, and stays disabled when it leaves and enters the stage.
    virtual void askDisable(const Event* event = nullptr);
    /// Does nothing while it is enabled.
    virtual void askEnable(const Event* event = nullptr);
    bool isEnabled() const { return !m_disabled; }

    /// Undoes addListeners().
    virtual void removeListeners();
    /// Stops answering the pointer's arrival; with `disabled`, all pointer input.
    virtual void removeOver(bool disabled = false);
    virtual void setSoundMode(std::string_view mode);

    void destroy(const Event* event = nullptr) override;

    OptionalChild<DisplayObject> hit{this, "hit"};
    /// Null when it has no sound hook.
    Ref<AUIButtonSoundStateMgr> sndMgr;

protected:
    void construct() override;
    void added(const Event* event = nullptr) override;

    /// Subscribes to the pointer. A handler that an override adds works only while the button is enabled.
    virtual void addListeners();

    /// These three have an event when the pointer asks, and only then make a sound.
    virtual void askUp(const Event* event = nullptr);
    virtual void askOver(const Event* event = nullptr);
    virtual void askDown(const Event* event = nullptr);
    virtual void askMouseUp(const Event* event);

    /// False when it has no such look.
    bool showOptionalLook(std::string_view name);
    void playOverSound() const;
    /// Whether it is a pointer event within the shown look's bounds.
    bool isOverLook(const Event* event) const;

private:
    bool m_disabled = false;
};

} // namespace glisk
