#pragma once

#include "runtime/display/Child.hpp"
#include "runtime/text/TextField.hpp"

namespace glisk {

/// The corner panel of a debug build. Once a second it shows that second's frame rate and longest frame, and
/// the memory in use with its peak. It lets the pointer through.
class DebugPanel : public Sprite
{
public:
    static constexpr std::string_view SYMBOL = "net.tarvik.tools.DebugPanelInstance";

    Child<TextField> txtRate{this, "txtRate"};
    Child<TextField> txtLongest{this, "txtLongest"};
    Child<TextField> txtMemory{this, "txtMemory"};
    Child<TextField> txtPeak{this, "txtPeak"};

protected:
    void construct() override;

private:
    void onFrame();
    void report();
    void startPeriod();

    std::int64_t m_periodStart = 0;
    std::int64_t m_lastFrame = 0;
    std::int64_t m_longestFrame = 0;
    std::int64_t m_peakMemory = 0;
    int m_frames = 0;
};

} // namespace glisk
