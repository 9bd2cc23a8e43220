/*
 * Opens the default SDL audio device and feeds it from the mixer through a callback that SDL runs
 * on its own thread. A device id of 0 means that opening failed, and the mixer is then left
 * unattached.
 */
#include "desktop/AudioDevice.hpp"

#include "runtime/audio/Mixer.hpp"
#include "runtime/core/Log.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace glisk {
namespace {

/// The sound libraries fill standard error with complaints while they look for a device.
class QuietErrors
{
public:
    QuietErrors() : m_saved(dup(STDERR_FILENO))
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        // Standard error now holds /dev/null open by itself, so this descriptor is no longer
        // needed.
        close(nowhere);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;
    ~QuietErrors()
    {
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }

private:
    int m_saved;
};

void fill(void* mixer, Uint8* stream, int bytes)
{
    // The size comes in bytes: 1024 stereo frames are 8192 bytes, hence 2048 floats.
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

SDL_AudioDeviceID openDevice(Mixer& mixer)
{
    const SDL_AudioSpec format{.freq = Mixer::SAMPLE_RATE,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = 1024,
                               .callback = fill,
                               .userdata = &mixer};
    const QuietErrors quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
}

} // namespace

AudioDevice::AudioDevice(Mixer& mixer) : m_mixer(mixer), m_device(openDevice(mixer))
{
    if (m_device == 0) {
        Log::trace("No audio device, so the game is silent: {}", SDL_GetError());
        return;
    }
    // The device opens paused, so the mixer is marked attached before the first callback.
    m_mixer.setDeviceAttached(true);
    SDL_PauseAudioDevice(m_device, 0);
}

AudioDevice::~AudioDevice()
{
    if (m_device == 0)
        return;
    // Closing ends the callbacks, so none runs after the mixer is detached.
    SDL_CloseAudioDevice(m_device);
    m_mixer.setDeviceAttached(false);
}

} // namespace glisk
