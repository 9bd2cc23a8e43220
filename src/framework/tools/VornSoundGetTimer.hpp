#pragma once

#include "framework/tools/VornSound.hpp"

#include <deque>

namespace glisk {

class Timer;

/// A loop that keeps in step with a master loop, and hands over to other sounds at cue points.
///
/// It looks a frame or two ahead and waits out the rest with Mixer::waitOut(), so that a restart or a
/// hand-over falls on its exact sample and no frame is held up. Times are in milliseconds.
class VornSoundGetTimer : public VornSound
{
public:
    /// How far from its master a sound may start and still be in step.
    static constexpr int ACCEPTABLE_LOSS = 5;
    static constexpr int MIX_LOOPS = 99'999;

    explicit VornSoundGetTimer(Ref<Sound> sound, pugi::xml_node data = {}, Ref<SoundGroup> group = nullptr);

    void destroy() override;

    bool isSynched() const { return m_synched; }
    /// Of the latest channel; 0 when that one is over.
    int getPosition() const;
    double getNativePosition() const;

    /// Its children are the sounds that follow it and are not in step yet.
    void addSynchChildren(VornSoundGetTimer& sound);
    void removeSynchChildren(const VornSoundGetTimer& sound);
    /// Whether one of them is audible.
    bool isAnyPrioSynch() const;

    /// With a master it starts at the master's place in its own cycle. Unless that is the cycle's start, it
    /// is restarted in step when the cycle ends. Without a `volume`, the own volume becomes the initial one.
    Ref<SoundChannel> play(double startTime = 0, int loops = 0, double volume = -1,
                           VornSoundGetTimer* syncWith = nullptr) override;
    /// Leaves the hand-overs queued, and the first is then carried out: call emptyMixes() first.
    void stop(const SoundChannelMgr* channel = nullptr) override;

    /// Queues a hand-over to the manager's sound of that id, at the next multiple of `cuePoint` or, when that
    /// is not above 0, at this sound's end. The other starts from `startPoint`, or with `resync` from this
    /// sound's position; `stop` ends this one.
    void mix(std::string_view sound, double cuePoint = -1, bool resync = false, double startPoint = 0,
             bool stop = true);
    /// The same, but the other plays once.
    void mixOnce(std::string_view sound, double cuePoint = -1, bool resync = false, double startPoint = 0,
                 bool stop = true);
    /// The same by volume: the other is heard, in step, and with `stop` this one runs on in silence.
    void mixWithVolume(std::string_view sound, double cuePoint = -1, bool stop = true);
    void emptyMixes();

    /// Gives the hand-over queued last its cue, and watches for it.
    void watchEnd(double cuePoint = -1, bool withVolume = false);
    /// Both carry out the first hand-over of their queue.
    void onEnd();
    void onEndWithVolume();
    /// Restarts in step with the master, at the end of a cycle.
    void onEndSync();

    /// The length, rounded.
    const int duration;

protected:
    void construct() override;
    void onCompleteChannel(const SoundChannelMgrEvent& event) override;
    void warn(std::string_view description) const override;

private:
    struct Mix
    {
        Weak<VornSoundGetTimer> sound;
        bool stop = true;
        double cuePoint = 0;
        double startPoint = 0;
        int loops = 0;
        bool resync = false;
    };

    struct MixQueue
    {
        std::deque<Mix> entries;
        Listener watch;
        Listener waitForStart;
    };

    double fallInStep(VornSoundGetTimer& master);
    void watchSync();
    void pollSync();
    void restartAtEnd();
    void endSyncWatch();
    bool mayRestart() const;
    /// How far the position will have moved at the next look.
    double expectedAdvance() const;

    void watchCue(MixQueue& queue);
    void watchStart(MixQueue& queue);
    void finishMix(MixQueue& queue, std::string_view operation);
    void endWatches(const MixQueue& queue);
    /// A per-frame listener during which the mixer's time stands still.
    Listener frameWatch(std::function<void()> look);

    double m_oldPos = 0;
    Weak<VornSoundGetTimer> m_syncWith;
    bool m_synched = false;
    bool m_pending = false;
    std::vector<Weak<VornSoundGetTimer>> m_syncChildren;
    Listener m_syncWatch;
    Ref<Timer> m_pollTimer;
    MixQueue m_mixes;
    MixQueue m_mixesWithVolume;
};

} // namespace glisk
