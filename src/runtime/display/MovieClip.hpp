#pragma once

#include "runtime/display/Sprite.hpp"

#include <map>

namespace glisk {

struct FrameLabel
{
    std::string name;
    int frame = 1;
};

/// A frame by its number (from 1) or its label.
using FrameRef = std::variant<int, std::string>;

/// A container with a playhead. It starts playing, and every frame it enters is shown at least once
/// before it moves on by itself.
///
/// Entering a frame places that frame's children, runs its script and starts its components, in that
/// order. A go-to does all of it inside the call, and may be made from any of those steps.
class MovieClip : public Sprite
{
public:
    MovieClip();
    ~MovieClip() override;

    virtual int currentFrame() const { return m_frame; }
    virtual int totalFrames() const;
    bool isOnLastFrame() const { return currentFrame() == totalFrames(); }
    bool isPlaying() const { return m_playing; }
    /// In frame order.
    const std::vector<FrameLabel>& labels() const;
    /// Of two labels with one name, the later.
    std::optional<int> frameOfLabel(std::string_view label) const;

    virtual void play();
    virtual void stop() { m_playing = false; }
    /// A number is kept within the timeline; a label that the clip lacks throws Error. Going to the frame
    /// already shown does not enter it again.
    void gotoAndPlay(const FrameRef& frame) { goTo(frame, true); }
    void gotoAndStop(const FrameRef& frame) { goTo(frame, false); }
    /// Both stop, and do not wrap.
    virtual void nextFrame() { gotoAndStop(m_frame + 1); }
    virtual void prevFrame() { gotoAndStop(m_frame - 1); }

    /// Replaces all that the frame (from 1) did on being entered; an empty function leaves it doing
    /// nothing. The clip owns the script, which therefore must not own the clip: see guarded().
    void setFrameScript(int frame, std::function<void()> script);

protected:
    void construct() override;
    virtual void goTo(const FrameRef& frame, bool playing);
    /// Answers a <call> of the symbol's timeline. The base throws Error: it offers no hook.
    virtual void onFrameCall(std::string_view hook);

private:
    friend class Scheduler;

    void enterFrame(int frame);
    void advance();
    void runFrameScript();
    void schedule();

    std::map<int, std::function<void()>> m_scripts;
    int m_frame = 1;
    unsigned m_visit = 0;
    bool m_playing = true;
    bool m_scriptDue = true;
    bool m_shown = false;
    bool m_scheduled = false;
};

} // namespace glisk
