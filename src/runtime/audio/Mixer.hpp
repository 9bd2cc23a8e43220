#pragma once

#include "runtime/System.hpp"

#include <span>

namespace glisk {

/// Mixes the playing channels: `runtime().state<Mixer>()`.
class Mixer : public System
{
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int MAX_CHANNELS = 64;

    Mixer();
    ~Mixer() override;

    /// With a device, time passes as mix() is called. Without one it follows the clock, silently.
    void setDeviceAttached(bool attached);
    /// Fills interleaved stereo samples. Called from the device's thread.
    void mix(std::span<float> samples);

    void beginFrame() override;
};

} // namespace glisk
