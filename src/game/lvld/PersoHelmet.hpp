#pragma once

#include "framework/gui/UIStateContener.hpp"

namespace glisk {

/// The helmet on the rider's head. Each of his looks has its own, which takes over from the one before, so
/// that putting it on or off runs on across looks.
class PersoHelmet : public UIStateContener
{
public:
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view NORMAL = "normal";
    static constexpr std::string_view CLOSE = "close";

    /// The one built last, or null.
    static Ref<PersoHelmet> getInstance();

    bool setState(std::string_view state) override;
    const std::string& getStateName() const { return getStateToString(); }
    /// The frames left in its look. An opening or closing that has none left gives way to NORMAL.
    int checkNextFrame();

    /// Does nothing: the next helmet still reads this one.
    void destroy(const Event* /*event*/ = nullptr) override {}

protected:
    void construct() override;

private:
    int m_carriedFrame = 1;
};

} // namespace glisk
