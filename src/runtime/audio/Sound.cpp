/*
 * Checks and measures an Ogg Vorbis sound once, then describes each playing to the mixer as a
 * clip.
 */
#include "runtime/audio/Sound.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/audio/Mixer.hpp"
#include "runtime/core/Error.hpp"

#include <algorithm>

namespace glisk {

Sound::Sound(std::string className, std::string_view oggBytes)
    : m_className(std::move(className)), m_bytes(oggBytes)
{
    // This stream serves to find faults and the length early; each voice opens its own.
    try {
        m_samples = VorbisStream(m_bytes).length();
    } catch (const Error& error) {
        throw Error("The sound {} is faulty: {}", m_className, error.what());
    }
}

double Sound::length() const
{
    return Mixer::toMillis(m_samples);
}

Ref<SoundChannel> Sound::play(double startMillis, int loops, const SoundTransform& transform)
{
    // A start beyond the end is cut to the length, which leaves the first pass empty. Negative
    // loops count as one pass.
    const Voice::Clip clip{.oggBytes = m_bytes,
                           .length = m_samples,
                           .offset = std::min(Mixer::toSamples(startMillis), m_samples),
                           .passes = std::max(loops, 1)};
    return runtime().state<Mixer>().start(clip, transform);
}

} // namespace glisk
