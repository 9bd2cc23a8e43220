/*
 * Keeps one timeline, counted in stereo samples, on which sounds start, change and end. mix()
 * moves it forward for a device, and the clock does so without one. The main thread places its
 * calls at now(), which may lie ahead of the output, while beginFrame() announces coming ends and
 * then drops the voices that are over. Code that touches voices holds the lock, so a buffer is
 * mixed from a settled state.
 */
#include "runtime/audio/Mixer.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/audio/SoundChannel.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {

namespace {

constexpr double SAMPLES_PER_MILLI = Mixer::SAMPLE_RATE / 1000.0;
/// Thirty years: keeps an infinite time from overflowing the timeline.
constexpr double MAX_MILLIS = 1e12;

SampleTime clockTime()
{
    return Mixer::toSamples(static_cast<double>(runtime().now()));
}

} // namespace

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

SampleTime Mixer::toSamples(double millis)
{
    // NaN fails the comparison and gives 0 as well. Ten milliseconds make 441 samples.
    return millis > 0 ? std::llround(std::min(millis, MAX_MILLIS) * SAMPLES_PER_MILLI) : 0;
}

double Mixer::toMillis(SampleTime samples)
{
    return static_cast<double>(samples) * 1000 / SAMPLE_RATE;
}

void Mixer::setDeviceAttached(bool attached)
{
    const std::scoped_lock lock(m_mutex);
    // elapsed() must be read before the flag changes, as it depends on it. The offset lets the
    // clock carry on from the same sample: 44100 mixed at clock 100000 gives -55900.
    m_mixed = elapsed();
    m_clockOffset = m_mixed - clockTime();
    m_deviceAttached = attached;
}

void Mixer::mix(std::span<float> samples)
{
    std::ranges::fill(samples, 0.0F);
    const std::scoped_lock lock(m_mutex);
    if (!m_deviceAttached)
        return;
    for (const auto& voice : m_voices)
        voice->mixInto(samples, m_mixed);
    // Clamped after all voices are added, so that loud ones can still cancel each other out.
    for (float& sample : samples)
        sample = std::clamp(sample, -1.0F, 1.0F);
    // Two floats make one step of the timeline.
    m_mixed += std::ssize(samples) / 2;
}

SampleTime Mixer::elapsed() const
{
    return m_deviceAttached ? m_mixed.load() : clockTime() + m_clockOffset;
}

SampleTime Mixer::now() const
{
    // An instant takes precedence; otherwise an earlier waitOut() holds new calls back until its
    // time has passed.
    return m_instant.value_or(std::max(elapsed(), m_waitedUntil));
}

void Mixer::atOneInstant(const std::function<void()>& action)
{
    // A nested call joins the running instant; runAt() would end it too early for the outer
    // action.
    if (m_instant)
        action();
    else
        runAt(now(), action);
}

void Mixer::runAt(SampleTime time, const std::function<void()>& action)
{
    m_instant = time;
    try {
        action();
    } catch (...) {
        m_instant.reset();
        throw;
    }
    m_instant.reset();
}

void Mixer::waitOut(double millis)
{
    const SampleTime wait = toSamples(millis);
    if (wait == 0)
        return;
    const SampleTime until = now() + wait;
    m_waitedUntil = std::max(m_waitedUntil, until);
    // now() prefers the instant to m_waitedUntil, so it has to move too. Two waits of 100 ms add
    // up to 200.
    if (m_instant)
        m_instant = until;
}

Ref<SoundChannel> Mixer::start(const Voice::Clip& clip, const SoundTransform& transform)
{
    if (m_deviceAttached && std::ssize(m_channels) >= MAX_CHANNELS)
        return nullptr;
    const std::scoped_lock lock(m_mutex);
    // The time is taken under the lock, so mix() cannot pass the starting sample before the voice
    // is in place.
    m_voices.push_back(std::make_shared<Voice>(clip, now(), transform));
    return m_channels.emplace_back(make<SoundChannel>(m_voices.back(), transform));
}

void Mixer::change(Voice& voice, const SoundTransform& transform)
{
    const std::scoped_lock lock(m_mutex);
    voice.changeAt(now(), transform);
}

void Mixer::stop(SoundChannel& channel)
{
    std::erase(m_channels, ref(&channel));
    const std::scoped_lock lock(m_mutex);
    // A stop planned ahead is a splice, and must not overlap what follows it.
    if (now() > elapsed())
        channel.m_voice->cutAt(now());
    else
        channel.m_voice->fadeOutAt(elapsed());
}

void Mixer::beginFrame()
{
    announceEnds();
    retireVoices();
}

void Mixer::announceEnds()
{
    const auto endOf = [](const Ref<SoundChannel>& channel) { return channel->m_voice->end(); };
    const SampleTime horizon = elapsed() + (m_deviceAttached ? toSamples(END_NOTICE_MILLIS) : 0);

    // Listeners may start or stop channels, so the loop walks a copy. The sort has them hear the
    // ends in timeline order.
    auto ending = m_channels;
    std::erase_if(ending, [&](const auto& channel) { return endOf(channel) > horizon; });
    std::ranges::stable_sort(ending, {}, endOf);

    // The channel leaves the list before its listeners run, which frees its place for the sound
    // they start.
    for (const auto& channel : ending) {
        // An earlier listener may have stopped it.
        if (std::erase(m_channels, channel) > 0)
            runAt(std::max(endOf(channel), elapsed()), [&] { channel->complete(); });
    }
}

void Mixer::retireVoices()
{
    const std::scoped_lock lock(m_mutex);
    const SampleTime time = elapsed();
    // Without a device nothing calls mixInto(), so skipTo() has to apply the changes that fall
    // due.
    for (const auto& voice : m_voices) {
        if (voice->end() <= time)
            voice->release();
        else if (!m_deviceAttached)
            voice->skipTo(time);
    }
    std::erase_if(m_voices, [time](const auto& voice) { return voice->end() <= time; });
}

} // namespace glisk
