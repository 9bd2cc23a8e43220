#pragma once

#include "runtime/audio/SoundTransform.hpp"
#include "runtime/events/EventDispatcher.hpp"

#include <optional>

namespace glisk {

class Voice;

/// One playing of a sound. The mixer keeps it alive until it ends or is stopped.
class SoundChannel : public EventDispatcher
{
public:
    /// Sent at the start of a frame, when the sound plays to its end. A sound started by a listener follows
    /// it without a gap: see Mixer.
    static constexpr EventType SOUND_COMPLETE = "soundComplete";

    /// Channels come from Sound::play().
    SoundChannel(std::shared_ptr<Voice> voice, const SoundTransform& transform);

    /// No SOUND_COMPLETE follows. Harmless on a channel that is over.
    void stop();
    /// Milliseconds into the sound, from 0 again on each loop. It stays where the channel ended.
    double position() const;
    SoundTransform soundTransform() const { return m_transform; }
    void setSoundTransform(const SoundTransform& transform);

private:
    friend class Mixer;

    void complete();

    std::shared_ptr<Voice> m_voice;
    SoundTransform m_transform;
    /// Set once it is over.
    std::optional<double> m_finalPosition;
};

} // namespace glisk
