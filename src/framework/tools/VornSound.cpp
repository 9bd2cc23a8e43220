/*
 * Plays a sound on several channels at once and keeps its own volume apart from the one that is
 * heard. play() wraps each new channel in a numbered SoundChannelMgr and listens to it, and the
 * wrapper is dropped when it reports a stop or its end. Group events, fades and direct changes
 * meet in setDVolume(), which works out the heard volume and sends it to the live channels. From
 * its first channel to its last the sound is held in the runtime's state, so it plays on without
 * an owner.
 */
#include "framework/tools/VornSound.hpp"

#include "framework/tools/SoundDescription.hpp"
#include "framework/tools/SoundManager.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Numbers.hpp"

#include <algorithm>
#include <set>

namespace glisk {

namespace {

/// A sound that its owner let go of must still follow its group's volume and stop.
struct PlayingSounds
{
    // A sound is in here once, however many channels it has: addChannel() enters it, and
    // deleteChannel() removes it with the last channel.
    std::set<Ref<VornSound>> sounds;
};

} // namespace

VornSound::VornSound(Ref<Sound> sound, pugi::xml_node data, Ref<SoundGroup> group)
    : m_sound(std::move(sound)), m_group(std::move(group)), m_described(!data.empty())
{
    // Checked before anything else, because the id below may be read from the sound itself.
    if (!m_sound)
        throw Error("A VornSound needs a sound");
    id = m_described ? data.name() : m_sound->className();
    if (m_described)
        m_initVolume = SoundDescription::volumeOf(data) / 100;
}

void VornSound::construct()
{
    VornSprite::construct();
    if (m_group) {
        m_group->addEventListener(SoundGroupEvent::STOP, {this, &VornSound::onStopGroup});
        m_group->addEventListener(SoundGroupEvent::UPDATE_VOLUME, {this, &VornSound::updateVolume});
    }
    if (m_described)
        setDVolume(m_initVolume);
}

void VornSound::destroy()
{
    stop();
    // The exchange leaves m_group null, so a second destroy() has no listeners to remove.
    if (const auto group = std::exchange(m_group, nullptr)) {
        group->removeEventListener(SoundGroupEvent::STOP, {this, &VornSound::onStopGroup});
        group->removeEventListener(SoundGroupEvent::UPDATE_VOLUME, {this, &VornSound::updateVolume});
    }
    onMix = nullptr;
}

void VornSound::setInitVolume(double volume)
{
    m_initVolume = volume / 100;
    setDVolume(m_initVolume);
}

double VornSound::getInitVolume() const
{
    return roundHalfUp(m_initVolume * 100);
}

void VornSound::setDVolume(double volume)
{
    m_volume = volume;
    m_sndTransform.volume = getRealVol(volume);
    for (const auto& [number, channel] : m_channels)
        channel->setVolume(m_sndTransform.volume);
}

double VornSound::getVolume() const
{
    return roundHalfUp(m_volume * 100);
}

double VornSound::getRealVol(double volume) const
{
    // Walks from the nearest group up to the root. An own volume of 0.5 in a group at 0.8 under a
    // root at 0.5 is heard at 0.2.
    for (const SoundGroup* group = m_group.get(); group; group = group->getGroup().get())
        volume *= group->getDVolume();
    return volume;
}

Ref<SoundChannel> VornSound::play(double startTime, int loops, double volume, VornSoundGetTimer*)
{
    try {
        const SoundTransform transform = volume == -1 ? m_sndTransform : SoundTransform{getRealVol(volume)};
        auto channel = m_sound->play(startTime, loops, transform);
        // Stored only once the sound has started, so a play() that throws leaves the own volume as
        // it was.
        if (volume != -1)
            m_volume = volume;
        addChannel(channel);
        return channel;
    } catch (const std::exception&) {
        warn("impossible de déclencher la lecture : nombre maximum de channels utilisés atteint");
        return nullptr;
    }
}

Ref<SoundChannelMgr> VornSound::playMgr(double startTime, int loops, double volume, VornSoundGetTimer*)
{
    const double ownVolume = m_volume;
    const int lastNumber = m_idChannel;
    play(startTime, loops, volume);
    if (volume != -1)
        m_volume = ownVolume;
    // play() returns the bare channel, so the wrapper is found by number. If the count went from 3
    // to 4, channel 4 is the new one; if it is still 3, playing failed.
    return m_idChannel == lastNumber ? nullptr : latestChannel();
}

void VornSound::playOnNbChannels(int nbChannels, bool forced, int startTime)
{
    if (getNbChannels() >= nbChannels) {
        if (!forced)
            return;
        // Only one channel is stopped, even when more than nbChannels are playing. Between equal
        // ages min_element keeps the first, which is the lowest number.
        const auto oldest = std::ranges::min_element(m_channels, [this](const auto& a, const auto& b) {
            return sortChanOnCreate(*a.second, *b.second);
        });
        // With nbChannels at 0 and nothing playing there is no oldest channel. The null then asks
        // for a full stop, which still ends a fade and resets the volume.
        stop(oldest == m_channels.end() ? nullptr : oldest->second.get());
    }
    play(startTime);
}

void VornSound::startOnce()
{
    if (!isPlaying())
        play();
}

void VornSound::stop(const SoundChannelMgr* channel)
{
    if (channel) {
        // Looked up by number, so a wrapper that is already over is ignored.
        if (const auto live = m_channels.find(channel->id); live != m_channels.end())
            live->second->stop();
        return;
    }
    // The loop runs over a copy because each stop leads to deleteChannel(), which erases from
    // m_channels and would invalidate the iteration.
    for (const auto& [number, live] : std::map(m_channels))
        live->stop();
    // A listener of a stop may have started a channel, whose number must not be given again.
    if (!isPlaying())
        m_idChannel = 0;
    stopEffects();
    setVolume(getInitVolume());
}

void VornSound::fadeIn(double speed, double volume, double startVolume, double position, int loops)
{
    m_fade = {volume == -1 ? m_initVolume : volume / 100, speed / 100, true};
    const double current = isPlaying() ? m_volume : 0;
    // Set before play(), because a channel started without a volume takes the stored transform: it
    // then begins at the start of the fade and not at the former volume.
    setDVolume(startVolume == -1 ? current : startVolume / 100);
    if (!isPlaying())
        play(position, loops);
    setOnEF({this, &VornSound::stepFade});
}

void VornSound::fadeOut(double speed, double volume, double startVolume)
{
    if (!isPlaying()) {
        if (const auto manager = SoundManager::getInstance())
            manager->displayError(id,
                                  "fadeOut can't apply to a non playing sound.Please start sound before.");
        return;
    }
    // With the default speed of 2 the step is 0.02, so a fade from full volume to silence takes
    // about 50 frames.
    m_fade = {volume / 100, speed / 100, false};
    setDVolume(startVolume == -1 ? m_volume : startVolume / 100);
    setOnEF({this, &VornSound::stepFade});
}

void VornSound::stepFade()
{
    // Copied because a listener of FADING_COMPLETE may start another fade and overwrite m_fade;
    // the test at the end must go by the one that finished.
    const Fade fade = m_fade;
    setDVolume(fade.next(m_volume));
    if (m_volume != fade.target)
        return;
    stopEffects();
    dispatchEvent(VornSoundEvent(VornSoundEvent::FADING_COMPLETE));
    // A fade down to 0.3 leaves the sound playing at that level. One down to 0 ends in a full
    // stop, which also puts the volume back to the initial one for the next play().
    if (!fade.rising && fade.target == 0)
        stop();
}

void VornSound::addChannel(const Ref<SoundChannel>& channel)
{
    // Numbers start at 1, so 0 never belongs to a channel and can stand for none.
    const auto wrapper = make<SoundChannelMgr>(++m_idChannel, channel);
    wrapper->addEventListener(SoundChannelMgrEvent::STOP, {this, &VornSound::deleteChannel});
    wrapper->addEventListener(SoundChannelMgrEvent::COMPLETE, {this, &VornSound::onCompleteChannel});
    m_channels[wrapper->id] = wrapper;
    runtime().state<PlayingSounds>().sounds.insert(ref(this));
}

void VornSound::deleteChannel(const SoundChannelMgrEvent& event)
{
    auto& wrapper = static_cast<SoundChannelMgr&>(*event.target());
    wrapper.removeEventListener(SoundChannelMgrEvent::STOP, {this, &VornSound::deleteChannel});
    wrapper.removeEventListener(SoundChannelMgrEvent::COMPLETE, {this, &VornSound::onCompleteChannel});
    m_channels.erase(wrapper.id);
    if (!isPlaying()) {
        // The set may hold the last reference to this sound. Without the retained one, erasing it
        // could delete the object while its own method, or onCompleteChannel() after it, is still
        // running.
        retainForFrame(ref(this));
        runtime().state<PlayingSounds>().sounds.erase(ref(this));
    }
}

void VornSound::onCompleteChannel(const SoundChannelMgrEvent& event)
{
    // Removed before the event goes out, so a listener that calls startOnce() after the last
    // channel ended finds the sound idle and starts it.
    deleteChannel(event);
    dispatchEvent(VornSoundEvent(VornSoundEvent::COMPLETE, static_cast<SoundChannelMgr*>(event.target())));
}

bool VornSound::sortChanOnCreate(const SoundChannelMgr& a, const SoundChannelMgr& b) const
{
    return a.t_create < b.t_create;
}

void VornSound::warn(std::string_view description) const
{
    if (const auto manager = SoundManager::getInstance())
        manager->displayWarning(id, description);
}

Ref<SoundChannelMgr> VornSound::latestChannel() const
{
    const auto found = m_channels.find(m_idChannel);
    return found == m_channels.end() ? nullptr : found->second;
}

} // namespace glisk
