/*
 * Measures the frames between two reports: each ENTER_FRAME updates the count and the longest gap,
 * and once PERIOD_MILLIS has passed the four fields are rewritten and the measurements, except the
 * peak memory, start again.
 */
#include "framework/tools/DebugPanel.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"

#include <fmt/core.h>

namespace glisk {
namespace {

constexpr std::int64_t PERIOD_MILLIS = 1000;

std::string inMebibytes(std::int64_t bytes)
{
    return fmt::format("{} MiB", bytes >> 20);
}

} // namespace

void DebugPanel::construct()
{
    Sprite::construct();
    setPointerInput(false);
    startPeriod();
    addEventListener(Event::ENTER_FRAME, {this, &DebugPanel::onFrame});
}

void DebugPanel::onFrame()
{
    const std::int64_t now = runtime().now();
    m_longestFrame = std::max(m_longestFrame, now - std::exchange(m_lastFrame, now));
    ++m_frames;
    if (now - m_periodStart >= PERIOD_MILLIS) {
        report();
        startPeriod();
    }
}

void DebugPanel::report()
{
    // Divides by the time that really passed, because a period ends on the first frame at or after
    // 1000 ms: 60 frames in 1016 ms give 59.06, shown as 59.
    const double rate = 1000.0 * m_frames / static_cast<double>(m_lastFrame - m_periodStart);
    const std::int64_t memory = Runtime::memoryInUse();
    m_peakMemory = std::max(m_peakMemory, memory);
    txtRate->setText(fmt::format("{:.0f} / {}", rate, runtime().stage().frameRate()));
    txtLongest->setText(fmt::format("{} ms", m_longestFrame));
    txtMemory->setText(inMebibytes(memory));
    txtPeak->setText(inMebibytes(m_peakMemory));
}

void DebugPanel::startPeriod()
{
    m_periodStart = m_lastFrame = runtime().now();
    m_longestFrame = 0;
    m_frames = 0;
}

} // namespace glisk
