/*
 * Moves the playhead and runs what belongs to each frame. enterFrame() records the frame, marks
 * its script as due and has the player show its children; goTo() then runs the script at once,
 * while advance() leaves it due with the clip on the Scheduler. m_visit changes on each entry,
 * which lets a running script's caller notice that the clip has moved on.
 */
#include "runtime/display/MovieClip.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/library/TimelinePlayer.hpp"
#include "runtime/time/Scheduler.hpp"

#include <algorithm>

namespace glisk {

MovieClip::MovieClip() = default;
MovieClip::~MovieClip() = default;

void MovieClip::construct()
{
    Sprite::construct();
    if (m_player && (totalFrames() > 1 || !m_player->timeline().actions.empty()))
        enterFrame(1);
}

int MovieClip::totalFrames() const
{
    return m_player ? m_player->timeline().frames : 1;
}

const std::vector<FrameLabel>& MovieClip::labels() const
{
    static const std::vector<FrameLabel> none;
    return m_player ? m_player->timeline().labels : none;
}

std::optional<int> MovieClip::frameOfLabel(std::string_view label) const
{
    std::optional<int> frame;
    for (const FrameLabel& known : labels()) {
        if (known.name == label)
            frame = known.frame;
    }
    return frame;
}

void MovieClip::play()
{
    m_playing = true;
    if (totalFrames() > 1)
        schedule();
}

void MovieClip::setFrameScript(int frame, std::function<void()> script)
{
    m_scripts[frame] = std::move(script);
    if (m_scriptDue)
        schedule();
}

void MovieClip::onFrameCall(std::string_view hook)
{
    throw Error("{} offers no hook \"{}\"", className(), hook);
}

void MovieClip::schedule()
{
    if (!std::exchange(m_scheduled, true))
        Scheduler::get().add(ref(this));
}

void MovieClip::goTo(const FrameRef& frame, bool playing)
{
    const auto* label = std::get_if<std::string>(&frame);
    const auto number = label ? frameOfLabel(*label) : std::clamp(std::get<int>(frame), 1, totalFrames());
    // Only a label can fail to give a number, so label is not null here.
    if (!number)
        throw Error("{} has no label \"{}\"", className(), *label);

    playing ? play() : stop();
    if (*number == m_frame)
        return;
    // Keeps the clip alive, as code run while entering the frame may drop the last other
    // reference.
    const auto self = ref(this);
    enterFrame(*number);
    runFrameScript();
}

void MovieClip::advance()
{
    // Wraps after the last frame: of 10 frames, 9 leads to 10 and 10 to 1.
    if (m_playing && m_shown && totalFrames() > 1)
        enterFrame(m_frame % totalFrames() + 1);
}

void MovieClip::enterFrame(int frame)
{
    m_frame = frame;
    ++m_visit;
    m_scriptDue = true;
    m_shown = false;
    schedule();
    // A stop holds at once, so that code which plays a new clip is not undone at the end of the frame.
    if (!m_scripts.contains(frame) && m_player->timeline().stopsAt(frame))
        stop();
    m_player->show(frame);
}

void MovieClip::runFrameScript()
{
    // The flag is cleared before anything runs, so a script is not repeated when it triggers this
    // method again.
    if (!std::exchange(m_scriptDue, false))
        return;

    const unsigned visit = m_visit;
    if (const auto found = m_scripts.find(m_frame); found != m_scripts.end()) {
        // Runs a copy, because the script may replace itself through setFrameScript().
        if (const auto script = found->second)
            runHandler("frame script", script);
    } else if (m_player) {
        for (const FrameAction& action : m_player->timeline().actions) {
            // A go-to from an earlier action changes m_visit, which drops the remaining actions
            // even if the clip came back to this frame.
            if (action.frame != m_frame || m_visit != visit)
                continue;
            if (action.kind == FrameAction::Kind::Call)
                runHandler("frame script", [&] { onFrameCall(action.hook); });
            else if (action.kind == FrameAction::Kind::GoTo)
                gotoAndPlay(action.destination);
        }
    }
    if (m_player)
        m_player->startComponents();
}

} // namespace glisk
