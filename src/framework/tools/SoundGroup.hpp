#pragma once

#include "framework/templates/VornSprite.hpp"
#include "framework/tools/Fade.hpp"
#include "framework/tools/SoundEvents.hpp"

#include <pugixml.hpp>

namespace glisk {

/// A node of the tree of volumes: a sound is heard at its own volume times that of every group above it.
/// Volumes are in percent, except where the name has a D: those are fractions. Nothing is clamped.
class SoundGroup : public VornSprite
{
public:
    /// Builds the sub-groups from the element's children, and files them all with the sound manager.
    explicit SoundGroup(pugi::xml_node node, Ref<SoundGroup> parent = nullptr);

    const std::string& getId() const { return m_id; }
    /// The parent; null for the root.
    const Ref<SoundGroup>& getGroup() const { return m_group; }

    void setVolume(double volume) { setDVolume(volume / 100); }
    void resetVolume() { setVolume(m_initVolume); }
    void setDVolume(double volume);
    /// In whole percent.
    double getVolume() const;
    double getDVolume() const { return m_volume; }
    double getInitVolume() const { return m_initVolume; }

    /// Stops every sound below it, at any depth.
    void stop();

    /// `speed` is in percent a frame. A `startVolume` of -1 is the current volume, and a `volume` of -1 the
    /// initial one. VornSoundEvent::FADING_COMPLETE follows; reaching 0 stops nothing.
    void fadeOut(double speed = 2, double volume = 0, double startVolume = -1);
    void fadeIn(double speed = 2, double volume = -1, double startVolume = -1);
    /// Leaves a running fade where it is.
    void stopEffects() { setOnEF({}); }

protected:
    void construct() override;
    virtual void updateVolume() { setDVolume(m_volume); }
    virtual void onStopGroup() { stop(); }

private:
    void startFade(const Fade& fade, double from);
    void stepFade();

    /// Valid during construction only.
    pugi::xml_node m_node;
    std::string m_id;
    /// Ownership runs upward here: a sound that outlives the manager's tree still needs every volume above
    /// it.
    Ref<SoundGroup> m_group;
    double m_initVolume;
    double m_volume;
    Fade m_fade;
};

} // namespace glisk
