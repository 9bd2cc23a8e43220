#pragma once

namespace glisk {

enum class AudioCategory
{
    /// Mixes with other applications' sound.
    Ambient,
    /// Silences it.
    SoloAmbient
};

/// How the application's sound shares the device. Only iOS has it.
class AudioSession
{
public:
    virtual ~AudioSession() = default;

    virtual void setCategory(AudioCategory category) = 0;
};

} // namespace glisk
