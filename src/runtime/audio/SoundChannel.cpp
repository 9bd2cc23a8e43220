/*
 * Passes a channel's calls on to the mixer until a final position is set, which marks it as over.
 */
#include "runtime/audio/SoundChannel.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/audio/Mixer.hpp"

namespace glisk {

SoundChannel::SoundChannel(std::shared_ptr<Voice> voice, const SoundTransform& transform)
    : m_voice(std::move(voice)), m_transform(transform)
{}

void SoundChannel::stop()
{
    if (m_finalPosition)
        return;
    m_finalPosition = position();
    // The mixer drops its reference in stop(), so another is taken first.
    retainForFrame(ref(this));
    runtime().state<Mixer>().stop(*this);
}

double SoundChannel::position() const
{
    if (m_finalPosition)
        return *m_finalPosition;
    return Mixer::toMillis(m_voice->positionAt(runtime().state<Mixer>().now()));
}

void SoundChannel::setSoundTransform(const SoundTransform& transform)
{
    m_transform = transform;
    if (!m_finalPosition)
        runtime().state<Mixer>().change(*m_voice, transform);
}

void SoundChannel::complete()
{
    // Set before the event goes out, so a listener that calls stop() changes nothing.
    m_finalPosition = position();
    dispatchEvent(Event(SOUND_COMPLETE));
}

} // namespace glisk
