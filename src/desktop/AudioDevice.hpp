#pragma once

#include <SDL.h>

namespace glisk {

class Mixer;

/// Plays the mixer's output. Where there is no device, the mixer is left to keep time in silence.
class AudioDevice
{
public:
    explicit AudioDevice(Mixer& mixer);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

private:
    Mixer& m_mixer;
    SDL_AudioDeviceID m_device;
};

} // namespace glisk
