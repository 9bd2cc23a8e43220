#pragma once

#include "framework/gui/UIStateContener.hpp"

namespace glisk {

/// A loading bar. Its looks are the transitions "openS" and "closeS", both optional, and "interS", a
/// GraphicLoaderStatesInterS. It sends VornLoaderEvent::LOADINGBAR_READY on the event bus when the progress
/// shows, and UIContentEvent::CLOSE on itself, once, when it has closed.
class GraphicLoaderStates : public UIStateContener
{
public:
    /// In full animation the bar walks toward the progress a frame at a time, and closes only from its last
    /// frame; otherwise it jumps.
    void launch(bool fullAnim = true);
    void open();
    void ready(const Event* event = nullptr);
    /// Does nothing until the bar may close.
    void close(const Event* event = nullptr);

    /// From 0 to 1. Ignored once the bar may close, because it would then never reach its end.
    void setProgress(double fraction);
    double getProgress() const { return m_percentProgress; }
    /// Fills the bar and lets it close.
    void setNextReady();

    bool isFullAnim() const { return m_fullAnim; }
    void setFullAnim(bool fullAnim);
    /// The progress look has reached its end.
    void endProgressAnim();

    void hide(const Event* event = nullptr);
    void destroy(const Event* event = nullptr) override;

private:
    /// Goes on with `onEnd` after the transition of that name, or at once when there is none.
    void playTransition(std::string_view state, void (GraphicLoaderStates::*onEnd)(const Event*));

    double m_percentProgress = 0;
    bool m_fullAnim = true;
    bool m_nextReady = false;
    bool m_animEnded = false;
    bool m_closing = false;
};

} // namespace glisk
