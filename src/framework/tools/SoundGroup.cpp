/*
 * Builds a tree of volume groups from nested XML elements and passes volume changes and stops down
 * it. Both travel as events: a sub-group listens to its parent and answers by announcing the same
 * on its own account, so the news goes down level by level until it reaches the sounds. Fades use
 * that path too, as startFade() stores the goal and stepFade() sets a new volume at each step.
 */
#include "framework/tools/SoundGroup.hpp"

#include "framework/tools/SoundDescription.hpp"
#include "framework/tools/SoundManager.hpp"
#include "framework/tools/SoundManagerGetTimer.hpp"
#include "runtime/core/Numbers.hpp"

#include <algorithm>

namespace glisk {

// A described volume of 80 is kept as 80 in m_initVolume and as 0.8 in m_volume.
SoundGroup::SoundGroup(pugi::xml_node node, Ref<SoundGroup> parent)
    : m_node(node), m_id(node.name()), m_group(std::move(parent)),
      m_initVolume(SoundDescription::volumeOf(node)), m_volume(m_initVolume / 100)
{}

void SoundGroup::construct()
{
    VornSprite::construct();
    if (m_group) {
        m_group->addEventListener(SoundGroupEvent::STOP, {this, &SoundGroup::onStopGroup});
        m_group->addEventListener(SoundGroupEvent::UPDATE_VOLUME, {this, &SoundGroup::updateVolume});
    }
    // The exchange clears m_node before the first child is built, so no stale handle into the
    // document stays behind.
    for (const pugi::xml_node child : SoundDescription::elementsOf(std::exchange(m_node, {})))
        make<SoundGroup>(child, ref(this));

    if (const auto timed = SoundManagerGetTimer::getInstance())
        timed->addGroup(m_id, ref(this));
    else if (const auto manager = SoundManager::getInstance())
        manager->addGroup(m_id, ref(this));
}

void SoundGroup::setDVolume(double volume)
{
    m_volume = volume;
    dispatchEvent(SoundGroupEvent(SoundGroupEvent::UPDATE_VOLUME));
}

double SoundGroup::getVolume() const
{
    return roundHalfUp(m_volume * 100);
}

void SoundGroup::stop()
{
    dispatchEvent(SoundGroupEvent(SoundGroupEvent::STOP));
}

void SoundGroup::fadeOut(double speed, double volume, double startVolume)
{
    if (m_volume > 0)
        startFade({volume / 100, speed / 100, false}, startVolume == -1 ? m_volume : startVolume / 100);
    else if (const auto manager = SoundManager::getInstance())
        manager->displayError(m_id, "fadeOut can't apply to a group with volume = 0.");
}

void SoundGroup::fadeIn(double speed, double volume, double startVolume)
{
    startFade({(volume == -1 ? m_initVolume : volume) / 100, speed / 100, true},
              startVolume == -1 ? std::max(m_volume, 0.0) : startVolume / 100);
}

void SoundGroup::startFade(const Fade& fade, double from)
{
    m_fade = fade;
    setDVolume(from);
    setOnEF({this, &SoundGroup::stepFade});
}

void SoundGroup::stepFade()
{
    setDVolume(m_fade.next(m_volume));
    // The fade ends only when next() returns exactly the target. Effects are cleared before the
    // event, so a listener can start another fade without having it cancelled here.
    if (m_volume == m_fade.target) {
        stopEffects();
        dispatchEvent(VornSoundEvent(VornSoundEvent::FADING_COMPLETE));
    }
}

} // namespace glisk
