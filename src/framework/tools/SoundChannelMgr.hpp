#pragma once

#include "runtime/audio/SoundChannel.hpp"

#include <cstdint>

namespace glisk {

/// One channel of a VornSound; it sends SoundChannelMgrEvent. When the mixer had no channel to give, it is
/// silent and never ends.
class SoundChannelMgr : public EventDispatcher
{
public:
    SoundChannelMgr(int number, Ref<SoundChannel> channel);

    void stop();
    std::optional<SoundTransform> getSoundTransform() const;
    /// A fraction.
    double getVolume() const;
    void setVolume(double volume);
    /// Milliseconds.
    double getPosition() const;

    /// Its number within its sound.
    const int id;
    /// The clock when it was made.
    const std::int64_t t_create;

protected:
    void construct() override;
    virtual void onComplete();

private:
    Ref<SoundChannel> m_channel;
};

} // namespace glisk
