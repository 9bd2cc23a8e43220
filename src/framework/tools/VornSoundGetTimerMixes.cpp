// VornSoundGetTimer's hand-overs to other sounds.

#include "framework/tools/SoundManagerGetTimer.hpp"
#include "framework/tools/VornSoundGetTimer.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/audio/Mixer.hpp"
#include "runtime/core/Log.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {
namespace {

// How many frames ahead the watch of each queue looks.
constexpr double MIX_LOOKAHEAD = 1.5;
constexpr double VOLUME_MIX_LOOKAHEAD = 1;

// Null without a manager. The hand-over is queued all the same, and onEnd() then stops this sound
// if asked to but launches nothing.
Ref<VornSoundGetTimer> soundNamed(std::string_view id)
{
    const auto manager = SoundManagerGetTimer::getInstance();
    return manager ? manager->getSound(id) : nullptr;
}

// The callback is copied before the call, so it may replace onMix while it runs.
void announceMix(const VornSound& sound)
{
    if (const auto callback = sound.onMix)
        callback();
}

} // namespace

void VornSoundGetTimer::mix(std::string_view sound, double cuePoint, bool resync, double startPoint,
                            bool stop)
{
    // The cue stays 0 only until watchEnd() fills it in on this last entry.
    m_mixes.entries.push_back({.sound = soundNamed(sound),
                               .stop = stop,
                               .startPoint = startPoint,
                               .loops = MIX_LOOPS,
                               .resync = resync});
    watchEnd(cuePoint);
}

void VornSoundGetTimer::mixOnce(std::string_view sound, double cuePoint, bool resync, double startPoint,
                                bool stop)
{
    mix(sound, cuePoint, resync, startPoint, stop);
    // mix() has only queued the entry and attached a listener, so it is still the last one and can
    // be changed to play once.
    m_mixes.entries.back().loops = 0;
}

void VornSoundGetTimer::mixWithVolume(std::string_view sound, double cuePoint, bool stop)
{
    // The other fields keep their defaults, since onEndWithVolume() reads only these two.
    m_mixesWithVolume.entries.push_back({.sound = soundNamed(sound), .stop = stop});
    watchEnd(cuePoint, true);
}

void VornSoundGetTimer::emptyMixes()
{
    Log::trace("sound {} empty mixes. {} were left and WithVolume : {}.", id, m_mixes.entries.size(),
               m_mixesWithVolume.entries.size());
    for (MixQueue* queue : {&m_mixes, &m_mixesWithVolume}) {
        queue->entries.clear();
        endWatches(*queue);
    }
}

void VornSoundGetTimer::watchEnd(double cuePoint, bool withVolume)
{
    MixQueue& queue = withVolume ? m_mixesWithVolume : m_mixes;
    if (queue.entries.empty())
        return;
    const double position = getNativePosition();
    // At position 5300 with a cuePoint of 2000 the next multiple is 6000; exactly at 4000 it is
    // 6000 as well, not 4000. The next line caps it, so a sound of 5500 hands over at its end.
    const double cue = cuePoint > 0 ? (std::floor(position / cuePoint) + 1) * cuePoint : getDuration();
    queue.entries.back().cuePoint = std::min(cue, getDuration());

    const auto channel = latestChannel();
    Log::trace("WatchEnd {} - chan : {} - {} {}  {}", id, channel ? channel->id : 0,
               static_cast<const void*>(channel.get()), m_oldPos, position);
    // A position of 0 after earlier progress gives the cue watch nothing to measure from, so
    // waitForStart holds off until the position moves or m_oldPos is cleared.
    if (m_oldPos > 0 && position == 0) {
        addEventListener(Event::ENTER_FRAME, queue.waitForStart);
    } else {
        m_oldPos = position;
        addEventListener(Event::ENTER_FRAME, queue.watch);
    }
}

void VornSoundGetTimer::watchStart(MixQueue& queue)
{
    Log::trace("watchingStart {} {}", getPosition(), m_oldPos);
    if (getNativePosition() == 0 && m_oldPos > 0)
        return;
    // One of the two conditions has now failed, so watchEnd() attaches the cue watch instead of
    // waiting again.
    removeEventListener(Event::ENTER_FRAME, queue.waitForStart);
    watchEnd(-1, &queue == &m_mixesWithVolume);
}

void VornSoundGetTimer::watchCue(MixQueue& queue)
{
    const bool withVolume = &queue == &m_mixesWithVolume;
    const double position = getNativePosition();
    // A position below the last one means that the sound has wrapped past its cue, and the
    // hand-over is then made at once without waiting anything out.
    if (position >= m_oldPos) {
        // front() relies on endWatches() being called wherever the queue runs empty, as
        // emptyMixes() and finishMix() do.
        const double remaining = queue.entries.front().cuePoint - position;
        // With an advance of 40 ms and 50 ms remaining, a plain mix is within its 60 ms and goes
        // ahead now, while a volume mix, with 40 ms, waits for another look.
        if (remaining > expectedAdvance() * (withVolume ? VOLUME_MIX_LOOKAHEAD : MIX_LOOKAHEAD)) {
            m_oldPos = position;
            return;
        }
        runtime().state<Mixer>().waitOut(remaining);
    }
    if (withVolume)
        onEndWithVolume();
    else
        onEnd();
}

void VornSoundGetTimer::onEnd()
{
    if (m_mixes.entries.empty())
        return;
    // A copy, because the queue can change before the entry is used for the last time.
    const Mix entry = m_mixes.entries.front();
    if (const auto channel = latestChannel(); channel && entry.stop)
        stop(channel.get());

    const auto other = entry.sound.lock();
    if (other) {
        Log::trace("{} launches {} from pos{}", id, other->id, entry.startPoint);
        const double start = entry.resync ? getNativePosition() : entry.startPoint;
        if (entry.resync)
            Log::trace("Resync at {}", start);
        other->play(start, entry.loops);
    }
    finishMix(m_mixes, "onEnd");
    // Announced after finishMix(), so that a callback which empties the queue or adds to it does
    // not have its new entry popped.
    if (other)
        announceMix(*other);
}

void VornSoundGetTimer::onEndWithVolume()
{
    if (m_mixesWithVolume.entries.empty())
        return;
    const Mix entry = m_mixesWithVolume.entries.front();
    // Silenced instead of stopped, so that its position runs on and the other sound can take it as
    // master.
    if (isPlaying() && entry.stop)
        setVolume(0);

    const auto other = entry.sound.lock();
    if (other) {
        Log::trace("{} 'launches WithVolume' {} from pos {}", id, other->id, getPosition());
        // A sound already in step only needs its volume raised. Any other is started afresh with
        // this one as master, and fallInStep() then replaces the start of 0 with the right offset.
        if (other->isSynched()) {
            other->setVolume(other->getInitVolume());
        } else {
            other->stop();
            other->play(0, ENDLESS_LOOPS, other->getDInitVolume(), this);
        }
    }
    finishMix(m_mixesWithVolume, "onEndWithVolume");
    if (other)
        announceMix(*other);
}

void VornSoundGetTimer::finishMix(MixQueue& queue, std::string_view operation)
{
    // Stopping a channel runs listeners, which may have emptied the queue.
    if (!queue.entries.empty())
        queue.entries.pop_front();
    if (queue.entries.empty())
        endWatches(queue);
    // Without this, the next watch could take a position that has jumped back for a finished
    // cycle. The large difference it may leave is clamped in expectedAdvance().
    m_oldPos = 0;
    Log::trace("{} fin reste encore {} mixes sur {}", operation, queue.entries.size(), id);
}

void VornSoundGetTimer::endWatches(const MixQueue& queue)
{
    // Either listener may be the attached one, depending on how watchEnd() left the queue, so both
    // are removed.
    removeEventListener(Event::ENTER_FRAME, queue.watch);
    removeEventListener(Event::ENTER_FRAME, queue.waitForStart);
}

} // namespace glisk
