#pragma once

#include "runtime/events/EventDispatcher.hpp"

namespace glisk {

struct SoundTransform
{
    double volume = 1;
    double leftToLeft = 1;
    double leftToRight = 0;
    double rightToLeft = 0;
    double rightToRight = 1;
};

/// One playing of a sound. The mixer keeps it alive until it ends or is stopped.
class SoundChannel : public EventDispatcher
{
public:
    /// Sent at the start of a frame, when the sound has played to its end.
    static constexpr EventType SOUND_COMPLETE = "soundComplete";

    void stop();
    /// Milliseconds into the sound.
    double position() const;
    SoundTransform soundTransform() const;
    void setSoundTransform(const SoundTransform& transform);
};

} // namespace glisk
