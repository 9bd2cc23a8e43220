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

// How many frames ahead each watch looks.
constexpr double SYNC_LOOKAHEAD = 4;
constexpr double MIX_LOOKAHEAD = 1.5;
constexpr double VOLUME_MIX_LOOKAHEAD = 1;
constexpr double POLLS_PER_FRAME = 5;

Mixer& mixer()
{
    return runtime().state<Mixer>();
}

Ref<VornSoundGetTimer> soundNamed(std::string_view id)
{
    const auto manager = SoundManagerGetTimer::getInstance();
    return manager ? manager->getSound(id) : nullptr;
}

void announceMix(const VornSound& sound)
{
    if (const auto callback = sound.onMix)
        callback();
}

} // namespace

VornSoundGetTimer::VornSoundGetTimer(Ref<Sound> sound, pugi::xml_node data, Ref<SoundGroup> group)
    : VornSound(std::move(sound), data, std::move(group)), duration(toInt(roundHalfUp(getDuration())))
{}

void VornSoundGetTimer::construct()
{
    VornSound::construct();
    m_syncWatch = frameWatch([this] { watchSync(); });
    for (MixQueue* queue : {&m_mixes, &m_mixesWithVolume}) {
        queue->watch = frameWatch([this, queue] { watchCue(*queue); });
        queue->waitForStart = frameWatch([this, queue] { watchStart(*queue); });
    }
    Log::trace("{} length :{} dur:{}", id, getDuration(), duration);
}

void VornSoundGetTimer::destroy()
{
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

double VornSoundGetTimer::expectedAdvance() const
{
    // The watches share the last position and a hand-over clears it, so the difference alone can be anything.
    return std::clamp<double>(getNativePosition() - m_oldPos, Runtime::FRAME_MILLIS,
                              2 * Runtime::FRAME_MILLIS);
}

void VornSoundGetTimer::addSynchChildren(VornSoundGetTimer& sound)
{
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
    endSyncWatch();
    m_syncWith = ref(syncWith);
    m_synched = false;

    Ref<SoundChannel> channel;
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

void VornSoundGetTimer::endSyncWatch()
{
    m_pending = false;
    if (const auto master = m_syncWith.lock())
        master->removeSynchChildren(*this);
    removeEventListener(Event::ENTER_FRAME, m_syncWatch);
    if (m_pollTimer)
        std::exchange(m_pollTimer, nullptr)->stop();
}

bool VornSoundGetTimer::mayRestart() const
{
    const auto master = m_syncWith.lock();
    return getVolume() > 0 || !master || !master->isAnyPrioSynch();
}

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
    m_oldPos = getNativePosition();
}

void VornSoundGetTimer::pollSync()
{
    const double position = getNativePosition();
    const bool looped = position < m_oldPos;
    if (looped || getDuration() - position <= expectedAdvance()) {
        std::exchange(m_pollTimer, nullptr)->stop();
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
    const bool atBoundary = std::min(std::abs(getDuration() - position), position) < ACCEPTABLE_LOSS;
    if (getVolume() > 0 || (atBoundary && mayRestart())) {
        stop();
        play(0, ENDLESS_LOOPS, getDVolume(), m_syncWith.lock().get());
    }
}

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

void VornSoundGetTimer::mix(std::string_view sound, double cuePoint, bool resync, double startPoint,
                            bool stop)
{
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
    m_mixes.entries.back().loops = 0;
}

void VornSoundGetTimer::mixWithVolume(std::string_view sound, double cuePoint, bool stop)
{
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
    const double cue = cuePoint > 0 ? (std::floor(position / cuePoint) + 1) * cuePoint : getDuration();
    queue.entries.back().cuePoint = std::min(cue, getDuration());

    const auto channel = latestChannel();
    Log::trace("WatchEnd {} - chan : {} - {} {}  {}", id, channel ? channel->id : 0,
               static_cast<const void*>(channel.get()), m_oldPos, position);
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
    removeEventListener(Event::ENTER_FRAME, queue.waitForStart);
    watchEnd(-1, &queue == &m_mixesWithVolume);
}

void VornSoundGetTimer::watchCue(MixQueue& queue)
{
    const bool withVolume = &queue == &m_mixesWithVolume;
    const double position = getNativePosition();
    if (position >= m_oldPos) {
        const double remaining = queue.entries.front().cuePoint - position;
        if (remaining > expectedAdvance() * (withVolume ? VOLUME_MIX_LOOKAHEAD : MIX_LOOKAHEAD)) {
            m_oldPos = position;
            return;
        }
        mixer().waitOut(remaining);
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
    if (other)
        announceMix(*other);
}

void VornSoundGetTimer::onEndWithVolume()
{
    if (m_mixesWithVolume.entries.empty())
        return;
    const Mix entry = m_mixesWithVolume.entries.front();
    if (isPlaying() && entry.stop)
        setVolume(0);

    const auto other = entry.sound.lock();
    if (other) {
        Log::trace("{} 'launches WithVolume' {} from pos {}", id, other->id, getPosition());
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
    m_oldPos = 0;
    Log::trace("{} fin reste encore {} mixes sur {}", operation, queue.entries.size(), id);
}

void VornSoundGetTimer::endWatches(const MixQueue& queue)
{
    removeEventListener(Event::ENTER_FRAME, queue.watch);
    removeEventListener(Event::ENTER_FRAME, queue.waitForStart);
}

} // namespace glisk
