/*
 * Starts a loop in step with a master loop, or at the master's place in the cycle with a restart
 * at the cycle's end. play() asks fallInStep() for the start; if that is not in step, the sound
 * joins the master's children and watchSync() looks once a frame. Near the end pollSync() takes
 * over on a faster timer, and onEndSync() stops the sound and plays it again with the same master.
 * The last position, m_oldPos, is shared with the watches for queued hand-overs, so each of them
 * may find it changed.
 */
#include "framework/tools/VornSoundGetTimer.hpp"

#include "framework/tools/SoundManagerGetTimer.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/audio/Mixer.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/time/Timer.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {

namespace {

/// In frames.
constexpr double SYNC_LOOKAHEAD = 4;
constexpr double POLLS_PER_FRAME = 5;

Mixer& mixer()
{
    return runtime().state<Mixer>();
}

} // namespace

VornSoundGetTimer::VornSoundGetTimer(Ref<Sound> sound, pugi::xml_node data, Ref<SoundGroup> group)
    : VornSound(std::move(sound), data, std::move(group)), duration(toInt(roundHalfUp(getDuration())))
{}

void VornSoundGetTimer::construct()
{
    VornSound::construct();
    // The listeners are kept as members because removeEventListener() is later given the same
    // objects.
    m_syncWatch = frameWatch([this] { watchSync(); });
    for (MixQueue* queue : {&m_mixes, &m_mixesWithVolume}) {
        queue->watch = frameWatch([this, queue] { watchCue(*queue); });
        queue->waitForStart = frameWatch([this, queue] { watchStart(*queue); });
    }
    Log::trace("{} length :{} dur:{}", id, getDuration(), duration);
}

void VornSoundGetTimer::destroy()
{
    // Emptied first, so that a channel ending during the base teardown finds no hand-over to carry
    // out.
    emptyMixes();
    VornSound::destroy();
}

Listener VornSoundGetTimer::frameWatch(std::function<void()> look)
{
    return {this, [look = std::move(look)] { mixer().atOneInstant(look); }};
}

void VornSoundGetTimer::warn(std::string_view description) const
{
    if (const auto manager = SoundManagerGetTimer::getInstance())
        manager->displayWarning(id, description);
}

int VornSoundGetTimer::getPosition() const
{
    return toInt(getNativePosition());
}

double VornSoundGetTimer::getNativePosition() const
{
    const auto channel = latestChannel();
    return channel ? channel->getPosition() : 0;
}

// With m_oldPos cleared to 0 and the position at 30000, the difference is cut to two frames; a
// position that jumped back counts as one frame.
double VornSoundGetTimer::expectedAdvance() const
{
    // The watches share the last position and a hand-over clears it, so the difference alone can be anything.
    return std::clamp<double>(getNativePosition() - m_oldPos, Runtime::FRAME_MILLIS,
                              2 * Runtime::FRAME_MILLIS);
}

void VornSoundGetTimer::addSynchChildren(VornSoundGetTimer& sound)
{
    // Removing first keeps a sound from being listed twice, and drops expired entries on the way.
    removeSynchChildren(sound);
    m_syncChildren.push_back(ref(&sound));
}

void VornSoundGetTimer::removeSynchChildren(const VornSoundGetTimer& sound)
{
    std::erase_if(m_syncChildren,
                  [&](const auto& child) { return child.expired() || child.lock().get() == &sound; });
}

bool VornSoundGetTimer::isAnyPrioSynch() const
{
    return std::ranges::any_of(
        m_syncChildren, [](const auto& child) { return !child.expired() && child.lock()->getVolume() > 0; });
}

Ref<SoundChannel> VornSoundGetTimer::play(double startTime, int loops, double volume,
                                          VornSoundGetTimer* syncWith)
{
    // Must come before m_syncWith is replaced, since it takes this sound off the old master's
    // list.
    endSyncWatch();
    m_syncWith = ref(syncWith);
    m_synched = false;

    Ref<SoundChannel> channel;
    // The master's position and the start of the new channel have to belong to the same instant,
    // or the computed offset would already be stale.
    mixer().atOneInstant([&] {
        if (syncWith)
            startTime = fallInStep(*syncWith);
        channel = VornSound::play(startTime, loops, volume);
        m_oldPos = getNativePosition();
    });
    if (volume == -1)
        storeVolume(getInitVolume() / 100);

    if (syncWith && !m_synched) {
        m_pending = true;
        syncWith->addSynchChildren(*this);
        addEventListener(Event::ENTER_FRAME, m_syncWatch);
        Log::trace("{} : not synched yet ({}ms)", id, startTime);
    }
    return channel;
}

// For a length of 8000, a master at 24003 is 3 ms into the cycle, so the sound starts at 0 and
// counts as in step. At 23997 the remaining 3 ms are waited out, with the same result. At 20000 it
// starts at 4000 and is not in step. A length of 0 gives offset 0 and counts as in step.
double VornSoundGetTimer::fallInStep(VornSoundGetTimer& master)
{
    const double length = getDuration();
    const double offset = length > 0 ? std::fmod(master.getNativePosition(), length) : 0;
    m_synched = true;
    if (length - offset < ACCEPTABLE_LOSS) {
        mixer().waitOut(length - offset);
        Log::trace("{}  : {} ms : synched !!", id, master.getPosition());
    } else if (offset < ACCEPTABLE_LOSS) {
        Log::trace("{} : Considered {}ms late is synched !!", id, offset);
    } else {
        m_synched = false;
    }
    return m_synched ? 0 : offset;
}

void VornSoundGetTimer::stop(const SoundChannelMgr* channel)
{
    VornSound::stop(channel);
    m_synched = false;
    endSyncWatch();
}

// Leaves m_syncWith set, because onEndSync() calls stop() and then still needs the master for the
// new play().
void VornSoundGetTimer::endSyncWatch()
{
    m_pending = false;
    if (const auto master = m_syncWith.lock())
        master->removeSynchChildren(*this);
    removeEventListener(Event::ENTER_FRAME, m_syncWatch);
    if (m_pollTimer)
        std::exchange(m_pollTimer, nullptr)->stop();
}

// A silent sound gives way while its master has an audible child waiting to get in step. An
// audible sound, or one without a master, may restart at any time.
bool VornSoundGetTimer::mayRestart() const
{
    const auto master = m_syncWith.lock();
    return getVolume() > 0 || !master || !master->isAnyPrioSynch();
}

// A position below the last one means that the cycle has already wrapped. Otherwise the distance
// to the end decides: with an advance of 40 ms, the restart is made from 40 ms down, and below 160
// ms the frame watch is swapped for a timer of 8 ms.
void VornSoundGetTimer::watchSync()
{
    const double position = getNativePosition();
    const double remaining = getDuration() - position;
    const double advance = expectedAdvance();
    if (position < m_oldPos) {
        onEndSync();
    } else if (remaining <= advance && mayRestart()) {
        restartAtEnd();
    } else if (remaining < SYNC_LOOKAHEAD * advance && mayRestart()) {
        removeEventListener(Event::ENTER_FRAME, m_syncWatch);
        m_pollTimer = make<Timer>(std::floor(advance / POLLS_PER_FRAME));
        m_pollTimer->addEventListener(Timer::TIMER, frameWatch([this] { pollSync(); }));
        m_pollTimer->start();
    }
    // Read again, because a restart above has moved the position.
    m_oldPos = getNativePosition();
}

void VornSoundGetTimer::pollSync()
{
    const double position = getNativePosition();
    const bool looped = position < m_oldPos;
    if (looped || getDuration() - position <= expectedAdvance()) {
        std::exchange(m_pollTimer, nullptr)->stop();
        // Reattached before onEndSync(), so that the frame watch carries on when no restart
        // follows; a restart takes it off again through stop().
        addEventListener(Event::ENTER_FRAME, m_syncWatch);
        if (looped)
            onEndSync();
        else
            restartAtEnd();
    }
    m_oldPos = getNativePosition();
}

void VornSoundGetTimer::restartAtEnd()
{
    mixer().waitOut(getDuration() - getNativePosition());
    onEndSync();
}

void VornSoundGetTimer::onEndSync()
{
    const double position = getNativePosition();
    // The distance to the nearer end of the cycle: 3 ms at 7997 or at 3 of 8000, but 4000 in the
    // middle. Only a silent sound depends on it.
    const bool atBoundary = std::min(std::abs(getDuration() - position), position) < ACCEPTABLE_LOSS;
    if (getVolume() > 0 || (atBoundary && mayRestart())) {
        stop();
        play(0, ENDLESS_LOOPS, getDVolume(), m_syncWith.lock().get());
    }
}

// Nothing happens while isPlaying() still holds. After that, a pending sync with both queues empty
// gets its restart, and a queued hand-over is carried out at this end even if its cue was not
// reached.
void VornSoundGetTimer::onCompleteChannel(const SoundChannelMgrEvent& event)
{
    VornSound::onCompleteChannel(event);
    if (isPlaying())
        return;
    // The mixer announces an end ahead of time, and only what is done now falls exactly on it.
    if (m_mixes.entries.empty() && m_mixesWithVolume.entries.empty() && m_pending)
        onEndSync();
    onEnd();
    onEndWithVolume();
}

} // namespace glisk
