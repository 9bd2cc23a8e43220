#pragma once

#include "runtime/audio/SoundChannel.hpp"

#include <string>

namespace glisk {

/// An Ogg Vorbis sound. Libraries declare them: `scope.create<Sound>("Sound_btn1")`.
class Sound : public Object
{
public:
    /// The bytes must outlive the sound and its channels, as embedded assets do.
    Sound(std::string className, std::string_view oggBytes);

    const std::string& className() const { return m_className; }
    /// Milliseconds.
    double length() const;

    /// Plays `loops` times (0 counts as 1), each from `startMillis`. Null when no channel is free.
    Ref<SoundChannel> play(double startMillis = 0, int loops = 0, const SoundTransform& transform = {});

private:
    std::string m_className;
    std::string_view m_bytes;
};

} // namespace glisk
