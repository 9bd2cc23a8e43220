/*
 * Wraps one mixer channel and passes its end on: the channel's SOUND_COMPLETE goes out as
 * COMPLETE, while stop() sends STOP. With a null channel, volume and position read 0 and setting
 * the volume does nothing.
 */
#include "framework/tools/SoundChannelMgr.hpp"

#include "framework/tools/SoundEvents.hpp"
#include "runtime/Runtime.hpp"

namespace glisk {

SoundChannelMgr::SoundChannelMgr(int number, Ref<SoundChannel> channel)
    : id(number), t_create(runtime().now()), m_channel(std::move(channel))
{}

void SoundChannelMgr::construct()
{
    EventDispatcher::construct();
    if (m_channel)
        m_channel->addEventListener(SoundChannel::SOUND_COMPLETE, {this, &SoundChannelMgr::onComplete});
}

void SoundChannelMgr::stop()
{
    if (m_channel)
        m_channel->stop();
    // Sent without a channel too, so listeners also hear of the stop of a silent one.
    dispatchEvent(SoundChannelMgrEvent(SoundChannelMgrEvent::STOP));
}

std::optional<SoundTransform> SoundChannelMgr::getSoundTransform() const
{
    return m_channel ? std::optional(m_channel->soundTransform()) : std::nullopt;
}

double SoundChannelMgr::getVolume() const
{
    return m_channel ? m_channel->soundTransform().volume : 0;
}

void SoundChannelMgr::setVolume(double volume)
{
    if (auto transform = getSoundTransform()) {
        // This changes a copy, which has to be written back to the channel.
        transform->volume = volume;
        m_channel->setSoundTransform(*transform);
    }
}

double SoundChannelMgr::getPosition() const
{
    return m_channel ? m_channel->position() : 0;
}

void SoundChannelMgr::onComplete()
{
    dispatchEvent(SoundChannelMgrEvent(SoundChannelMgrEvent::COMPLETE));
}

} // namespace glisk
