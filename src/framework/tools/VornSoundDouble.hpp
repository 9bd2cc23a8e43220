#pragma once

#include "framework/tools/VornSound.hpp"

namespace glisk {

/// A stereo sound whose two sides are different tracks, with a crossfade between them. Shares are fractions,
/// and reach the latest channel only.
class VornSoundDouble : public VornSound
{
public:
    using VornSound::VornSound;

    Ref<SoundChannel> play(double startTime = 0, int loops = 0, double volume = -1,
                           VornSoundGetTimer* syncWith = nullptr) override;

    /// Sets the level of one track in both speakers.
    void setSideValue(bool leftSound, double value = 1);
    /// Gives the left track that share and the right track the rest.
    void setLeftSidePercent(double value);
    /// Moves the left share by `speed` percent a frame, or at once from 100 up and for a speed that is no
    /// positive number; -1 stands for the current share. VornSoundEvent::SWITCHING_COMPLETE follows.
    void switchSound(double toLeftPercent = -1, double speed = 100, double startLeftPercent = -1);
    double getLeftPct() const { return sndTransform().leftToLeft; }

protected:
    virtual void switchingSound();

private:
    void applyLevels();

    double m_finalPctLeft = 1;
    double m_speedSwitch = 1;
    Ref<SoundChannel> m_myChannel;
};

} // namespace glisk
