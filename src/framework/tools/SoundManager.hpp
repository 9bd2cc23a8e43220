#pragma once

#include "framework/tools/ASoundManager.hpp"

namespace glisk {

/// The way to all sound: sounds by their id in the description, and the volumes of their groups. A hidden
/// component of the preloader; the one made last is the current one.
class SoundManager : public ASoundManager
{
public:
    static constexpr int MAX_NB_CHANNELS = 32;

    /// Null until one is made, and after it is destroyed.
    static Ref<SoundManager> getInstance();
    static Ref<SoundManager> get() { return getInstance(); }
    /// Makes one when there is none.
    static Ref<SoundManager> createInstance();
    /// Has sections that name `fileName` load an embedded library in its place.
    static void addEmbed(const std::string& fileName, std::string assetPath);

    /// Plays a sound of the current manager and returns it. When there is no such sound, or no manager, it
    /// logs that and returns null.
    static Ref<VornSound> playSound(std::string_view id, double startTime = 0, int loops = 0);

    SoundManager() : ASoundManager(MAX_NB_CHANNELS) {}

    /// Starts one that no symbol placed.
    void initManual(const std::string& fileName);
    void destroy(const Event* event = nullptr) override;

    /// Null for an id that is not registered.
    Ref<VornSound> getSound(std::string_view id) const { return findSound(id); }
    std::vector<std::string> getSoundsList() const;

    void setVolume(std::string_view group, double volume = 0) override;
    /// In whole percent; 0 for an unknown group.
    double getVolume(std::string_view group) const;
    double getVolumeGen() const { return getVolume(ROOT_GROUP); }

    /// Sets the "hifi" library of a section.
    void updatePathForId(const std::string& id, const std::string& path);
    void addSoundFiles(const std::vector<std::string>& ids, std::string_view quality = {}) override;
    /// Destroys the sounds of those sections and releases their libraries.
    void unloadSoundFiles(const std::vector<std::string>& ids);
    void unloadAllSounds();

protected:
    void construct() override;
    void onReady() override;
    void moveHost() override;
    void queueLibrary(VornLoader& loader, const Section& section) override;
    void onLoadSoundFiles(const std::vector<Section>& sections) override;
    void addSound(const std::string& id, Ref<VornSound> sound) override;
    virtual void destroySound(const std::string& id);

private:
    static std::string getDomainId(const std::string& fileId) { return "SoundApplicationDomain::" + fileId; }

    Ref<SoundGroup> knownGroup(std::string_view id) const;
    void reportNoFile(const std::string& sectionId) const;
    void registerSound(const Section& section, const SoundDescription::Entry& entry);

    /// The sections requested so far.
    std::map<std::string, Section> m_mapFiles;
};

} // namespace glisk
