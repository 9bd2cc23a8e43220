#pragma once

#include "framework/templates/VornMovieClip.hpp"
#include "runtime/display/Stage.hpp"

#include <algorithm>
#include <array>

namespace glisk {

/// Is told which choice was made in a Menu, and runs the operation that the choice names.
class MenuReceiver
{
public:
    virtual ~MenuReceiver() = default;

    /// Runs the operation of that name. Answers false, having run nothing, when it offers none by that name.
    virtual bool runMenuOperation(std::string_view name) = 0;

protected:
    /// One line of a receiver's table of the operations that a menu may name.
    template <class Receiver>
    struct Operation
    {
        std::string_view name;
        void (*run)(Receiver&);
    };

    template <class Receiver, std::size_t N>
    static bool runFrom(const std::array<Operation<Receiver>, N>& operations, Receiver& receiver,
                        std::string_view name)
    {
        const auto found = std::ranges::find(operations, name, &Operation<Receiver>::name);
        if (found == operations.end())
            return false;
        found->run(receiver);
        return true;
    }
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
    /// Restores the rendering quality and has the receiver run the chosen operation. A choice that names
    /// none of its operations is logged and ignored.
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
