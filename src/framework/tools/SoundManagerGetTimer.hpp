#pragma once

#include "framework/tools/ASoundManager.hpp"
#include "framework/tools/VornSoundGetTimer.hpp"

namespace glisk {

/// The manager for music made of loops that stay in step: each of its sounds is a VornSoundGetTimer. While
/// one exists, new groups are filed with it and not with SoundManager.
class SoundManagerGetTimer : public ASoundManager
{
public:
    static constexpr int MAX_NB_CHANNELS = 64;

    /// The one made last, or null.
    static Ref<SoundManagerGetTimer> getInstance();
    static Ref<SoundManagerGetTimer> get() { return getInstance(); }

    SoundManagerGetTimer() : ASoundManager(MAX_NB_CHANNELS) {}

    void destroy(const Event* event = nullptr) override;

    /// Null for an id that is not registered.
    Ref<VornSoundGetTimer> getSound(std::string_view id) const
    {
        return as<VornSoundGetTimer>(findSound(id));
    }
    void emptyAllMixes();

    /// Does nothing: the mixes set the volumes.
    void setVolume(std::string_view, double = 0) override {}

    /// An id that is not that of exactly one section, or a section with no library when no quality is asked
    /// for, ends the whole request with ERROR in place of COMPLETE.
    void addSoundFiles(const std::vector<std::string>& ids, std::string_view quality = {}) override;

protected:
    void construct() override;
    void moveHost() override;
    void queueLibrary(VornLoader& loader, const Section& section) override;
    void onLoadSoundFiles(const std::vector<Section>& sections) override;
    void addSound(const std::string& id, Ref<VornSound> sound) override;
};

} // namespace glisk
