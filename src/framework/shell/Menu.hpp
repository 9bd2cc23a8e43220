#pragma once

#include "framework/templates/VornMovieClip.hpp"
#include "runtime/display/Stage.hpp"

namespace glisk {

/// Is told which choice was made in a Menu.
class MenuReceiver
{
public:
    virtual ~MenuReceiver() = default;

    /// Runs the operation that the label names.
    virtual void onMenuLabel(std::string_view label) = 0;
};

/// A menu animated on its own timeline, which offers the hooks "begin" (the opening starts), "init" (the
/// idle frame) and "end" (the closing is over). Its buttons call goLabel().
class Menu : public VornMovieClip
{
public:
    /// Sets the receiver of every menu that has none of its own. Receivers are held weakly.
    static void initialize(const Ref<MenuReceiver>& receiver);
    static void destroy();

    virtual void begin(const Ref<MenuReceiver>& receiver = nullptr);
    virtual void init();
    /// Takes a choice and plays the closing animation.
    virtual void goLabel(std::string_view label);
    /// Restores the rendering quality and hands the choice to the receiver.
    virtual void end();

protected:
    static constexpr StageQuality Q_INIT = StageQuality::High;

    void construct() override;
    void onFrameCall(std::string_view hook) override;

    virtual void setEnabled(bool enabled) { setMouseChildren(enabled); }
    virtual void callLabel();
    /// The rendering quality while it is animated.
    virtual StageQuality getSQuality() const;

private:
    void setQuality(StageQuality quality);

    Weak<MenuReceiver> m_receiver;
    std::string m_label;
    std::optional<StageQuality> m_savedQuality;
};

} // namespace glisk
