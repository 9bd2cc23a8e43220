/*
 * Crossfades between the two tracks of a stereo sound. The levels live in sndTransform(), and
 * applyLevels() passes them on to the channel that play() started last. switchSound() stores
 * target and step, then switchingSound() takes one step a frame, reading the current share back
 * from the transform, until the target is met and the completion event goes out.
 */
#include "framework/tools/VornSoundDouble.hpp"

namespace glisk {
namespace {

/// A speed that switches within the call.
constexpr double AT_ONCE = 100;

} // namespace

Ref<SoundChannel> VornSoundDouble::play(double startTime, int loops, double volume,
                                        VornSoundGetTimer* syncWith)
{
    m_myChannel = VornSound::play(startTime, loops, volume, syncWith);
    return m_myChannel;
}

void VornSoundDouble::setSideValue(bool leftSound, double value)
{
    SoundTransform& levels = sndTransform();
    if (leftSound)
        levels.leftToLeft = levels.leftToRight = value;
    else
        levels.rightToLeft = levels.rightToRight = value;
    applyLevels();
}

void VornSoundDouble::setLeftSidePercent(double value)
{
    setSideValue(true, value);
    setSideValue(false, 1 - value);
}

// A speed of 0 or less would never arrive.
void VornSoundDouble::switchSound(double toLeftPercent, double speed, double startLeftPercent)
{
    // Written as a negation so that NaN also counts as at once.
    if (!(speed > 0))
        speed = AT_ONCE;
    m_speedSwitch = speed / 100;
    // Read before the next line, which may overwrite the current share that -1 stands for.
    m_finalPctLeft = toLeftPercent == -1 ? getLeftPct() : toLeftPercent;
    setLeftSidePercent(startLeftPercent == -1 ? getLeftPct() : startLeftPercent);
    // From 100 up the step is at least 1, so one direct call covers the range from 0 to 1.
    if (speed < AT_ONCE)
        setOnEF({this, &VornSoundDouble::switchingSound});
    else
        switchingSound();
}

void VornSoundDouble::switchingSound()
{
    const Fade fade{m_finalPctLeft, m_speedSwitch, getLeftPct() <= m_finalPctLeft};
    setLeftSidePercent(fade.next(getLeftPct()));
    if (getLeftPct() == fade.target) {
        stopEffects();
        dispatchEvent(VornSoundEvent(VornSoundEvent::SWITCHING_COMPLETE));
    }
}

void VornSoundDouble::applyLevels()
{
    if (m_myChannel)
        m_myChannel->setSoundTransform(sndTransform());
}

} // namespace glisk
