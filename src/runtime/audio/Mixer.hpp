#pragma once

#include "runtime/System.hpp"
#include "runtime/audio/Voice.hpp"
#include "runtime/core/Object.hpp"

#include <atomic>
#include <mutex>
#include <optional>

namespace glisk {

class SoundChannel;

/// Mixes the playing channels: `runtime().state<Mixer>()`.
///
/// Every start, stop and change has its exact sample on one timeline, which lets code that runs once a
/// frame join sounds without a gap. While a device is attached, a channel's end is announced up to
/// END_NOTICE_MILLIS before it is mixed, and what its listeners do takes effect on the sample where it ends.
///
/// mix() belongs to the device's thread, which must be stopped before the runtime ends; all else belongs to
/// the main thread.
class Mixer : public System
{
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int MAX_CHANNELS = 64;
    /// Covers the wait for the next frame, the device's buffer and a frame or two that run late.
    static constexpr int END_NOTICE_MILLIS = 160;

    /// The nearest sample; 0 for anything that is not a positive number.
    static SampleTime toSamples(double millis);
    static double toMillis(SampleTime samples);

    Mixer();
    ~Mixer() override;

    /// With a device, time passes as mix() is called. Without one it follows the clock, silently, and
    /// there is no limit to the channels.
    void setDeviceAttached(bool attached);
    /// Fills interleaved stereo samples.
    void mix(std::span<float> samples);

    /// Runs the action with time standing still: the positions it reads and the sounds it starts are in step,
    /// whatever the device mixes meanwhile.
    void atOneInstant(const std::function<void()>& action);
    /// Waits without blocking: positions read, and all later calls take effect, as if that time had passed.
    void waitOut(double millis);

    void beginFrame() override;

private:
    friend class Sound;
    friend class SoundChannel;

    Ref<SoundChannel> start(const Voice::Clip& clip, const SoundTransform& transform);
    void change(Voice& voice, const SoundTransform& transform);
    void stop(SoundChannel& channel);

    /// How far the output has come.
    SampleTime elapsed() const;
    /// When a call made now takes effect.
    SampleTime now() const;
    void runAt(SampleTime time, const std::function<void()>& action);
    void announceEnds();
    void retireVoices();

    /// Those whose end is still to be announced.
    std::vector<Ref<SoundChannel>> m_channels;
    std::optional<SampleTime> m_instant;
    SampleTime m_waitedUntil = 0;
    SampleTime m_clockOffset = 0;

    /// Guards what follows, and the voices themselves.
    std::mutex m_mutex;
    std::vector<std::shared_ptr<Voice>> m_voices;
    std::atomic<SampleTime> m_mixed = 0;
    bool m_deviceAttached = false;
};

} // namespace glisk
