#pragma once

#include "runtime/audio/SoundChannel.hpp"

#include <cstdint>
#include <string>

namespace glisk {

/// An Ogg Vorbis sound, decoded as it plays. Libraries declare them: `scope.create<Sound>("Sound_btn1")`.
class Sound : public Object
{
public:
    /// The bytes must outlive the sound and its channels, as embedded assets do. Throws Error when they
    /// cannot be played.
    Sound(std::string className, std::string_view oggBytes);

    const std::string& className() const { return m_className; }
    /// Milliseconds.
    double length() const;

    /// Plays `loops` times (0 counts as 1) without a gap: first from `startMillis`, then from the beginning.
    /// Null when no channel is free.
    Ref<SoundChannel> play(double startMillis = 0, int loops = 0, const SoundTransform& transform = {});

private:
    std::string m_className;
    std::string_view m_bytes;
    std::int64_t m_samples = 0;
};

} // namespace glisk
