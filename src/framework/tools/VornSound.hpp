#pragma once

#include "framework/tools/SoundChannelMgr.hpp"
#include "framework/tools/SoundGroup.hpp"
#include "runtime/audio/Sound.hpp"

#include <map>

namespace glisk {

class VornSoundGetTimer;

/// A sound with the channels it is playing on; it sends VornSoundEvent, and lives at least while it plays.
/// Volumes are in percent, except where the name has a D and in play(): those are fractions.
class VornSound : public VornSprite
{
public:
    static constexpr int ENDLESS_LOOPS = 999'999;

    /// `data` is its element of the sound description, which gives the id and the initial volume.
    explicit VornSound(Ref<Sound> sound, pugi::xml_node data = {}, Ref<SoundGroup> group = nullptr);

    virtual void destroy();

    const Ref<Sound>& getSound() const { return m_sound; }
    const Ref<SoundGroup>& getGroup() const { return m_group; }
    /// Milliseconds.
    double getDuration() const { return m_sound->length(); }

    /// The initial volume is the one that a full stop goes back to.
    void setInitVolume(double volume = 100);
    double getInitVolume() const;
    double getDInitVolume() const { return m_initVolume; }
    void setVolume(double volume) { setDVolume(volume / 100); }
    void setDVolume(double volume);
    double getVolume() const;
    double getDVolume() const { return m_volume; }
    /// The fraction that is heard for an own fraction, through every group above.
    double getRealVol(double volume) const;

    /// Starts one more channel, `startTime` milliseconds in. A `volume` other than -1 becomes the own volume.
    /// Null when the mixer has no channel free: a silent channel that never ends is kept all the same, so the
    /// sound counts as playing (and startOnce() does nothing) until it is stopped. Null too when playing
    /// throws: the sound manager is warned and no channel is kept.
    virtual Ref<SoundChannel> play(double startTime = 0, int loops = 0, double volume = -1,
                                   VornSoundGetTimer* syncWith = nullptr);
    /// The same, but it gives the wrapper, follows no master and keeps the own volume.
    Ref<SoundChannelMgr> playMgr(double startTime = 0, int loops = 0, double volume = -1,
                                 VornSoundGetTimer* syncWith = nullptr);
    /// Plays unless that many channels are; `forced` then stops the oldest to make room.
    void playOnNbChannels(int nbChannels, bool forced = false, int startTime = 0);
    /// Plays unless it is playing.
    void startOnce();
    /// Stops the channel of that number. Without one it is a full stop: every channel and any fade.
    virtual void stop(const SoundChannelMgr* channel = nullptr);

    bool isPlaying() const { return !m_channels.empty(); }
    int getNbChannels() const { return static_cast<int>(m_channels.size()); }

    /// `speed` is in percent a frame. A `startVolume` of -1 is the current volume, and a `volume` of -1 the
    /// initial one. Fading in starts an idle sound, from silence; fading out to 0 ends in a full stop.
    void fadeIn(double speed = 2, double volume = -1, double startVolume = -1, double position = 0,
                int loops = ENDLESS_LOOPS);
    void fadeOut(double speed = 2, double volume = 0, double startVolume = -1);
    /// Leaves a running fade where it is.
    void stopEffects() { setOnEF({}); }

    std::string id;
    /// Called when a synchronised sound hands over to this one.
    std::function<void()> onMix;

protected:
    void construct() override;

    virtual void updateVolume() { setDVolume(m_volume); }
    virtual void onStopGroup() { stop(); }
    virtual void deleteChannel(const SoundChannelMgrEvent& event);
    virtual void onCompleteChannel(const SoundChannelMgrEvent& event);
    /// Whether `a` is the older.
    virtual bool sortChanOnCreate(const SoundChannelMgr& a, const SoundChannelMgr& b) const;
    /// Reports a play() that failed.
    virtual void warn(std::string_view description) const;

    /// The channel started last, or null when that one is over.
    Ref<SoundChannelMgr> latestChannel() const;
    /// What new channels start with.
    SoundTransform& sndTransform() { return m_sndTransform; }
    const SoundTransform& sndTransform() const { return m_sndTransform; }
    /// Changes the own volume, but not what is heard.
    void storeVolume(double volume) { m_volume = volume; }

private:
    void addChannel(const Ref<SoundChannel>& channel);
    void stepFade();

    Ref<Sound> m_sound;
    Ref<SoundGroup> m_group;
    std::map<int, Ref<SoundChannelMgr>> m_channels;
    int m_idChannel = 0;
    SoundTransform m_sndTransform;
    bool m_described;
    double m_initVolume = 1;
    double m_volume = 1;
    Fade m_fade;
};

} // namespace glisk
