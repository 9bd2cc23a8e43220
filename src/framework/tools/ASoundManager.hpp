#pragma once

#include "framework/templates/VornComponent.hpp"
#include "framework/tools/SoundDescription.hpp"
#include "framework/tools/VornSound.hpp"

namespace glisk {

class ClassScope;
class VornLoader;

/// What the two sound managers share: the description, the tree of groups and the table of sounds. It sends
/// SoundManagerEvent. A faulty description or library is logged, and the game goes on without those sounds.
///
/// Parameters: `_config` (the description's file), `_path` (put in front of each library's name), `_todo`
/// ("Stop", "Play" or "null") and `_nframe` (where the parent timeline goes once the description is read),
/// and `debug` ("info" logs errors and warnings, "none" nothing, anything else errors).
class ASoundManager : public VornComponent
{
public:
    static constexpr const char* TAG_VERSION = "V_SOUNDS";
    static constexpr const char* TAG_PATH = "sound";

    /// Stops every sound and lets go of them.
    virtual void destroy(const Event* event = nullptr);

    void addGroup(const std::string& id, Ref<SoundGroup> group);
    /// Null for an unknown id.
    Ref<SoundGroup> getGroup(std::string_view id) const;

    /// The channels that are playing.
    int getNbSounds() const;
    bool hasFreeChannels() const { return getNbSounds() < m_maxNbChannels; }
    void stopAllSounds();

    /// In percent. An unknown group is logged.
    virtual void setVolume(std::string_view group, double volume = 0) = 0;
    /// The volume of everything.
    void setVolumeGen(double volume = 100) { setVolume(ROOT_GROUP, volume); }

    void playPattern(const std::vector<std::string>& pattern, bool loop) { nextPattern(pattern, loop); }

    /// Loads sections of the description, in the quality "hifi" or "lofi", and registers their sounds.
    /// COMPLETE may come inside the call, so listen first; it also comes when the manager is destroyed
    /// meanwhile.
    virtual void addSoundFiles(const std::vector<std::string>& ids, std::string_view quality = {}) = 0;

    void displayError(std::string_view code, std::string_view description) const;
    void displayWarning(std::string_view code, std::string_view description) const;

protected:
    static constexpr const char* ROOT_GROUP = "general";
    static constexpr const char* LOG_CODE = "SoundManager";

    struct Section
    {
        std::string id;
        /// The one it was requested from, which a new start may have replaced since.
        SoundDescription description;
        /// Empty when its sounds are the application's own classes.
        std::string file;
    };

    using SoundTable = std::map<std::string, Ref<VornSound>, std::less<>>;

    static bool isQuality(std::string_view name) { return name == "hifi" || name == "lofi"; }
    static std::string noFileMessage(const std::string& sectionId);
    /// Throws Error when the section's library or the class is missing.
    static Ref<Sound> createAsset(const Section& section, pugi::xml_node sound);

    explicit ASoundManager(int maxNbChannels) : m_maxNbChannels(maxNbChannels) {}

    void setParameter(std::string_view name, const Value& value) override;
    void init() override;
    virtual void onInit();
    virtual void createGroups(pugi::xml_node root);
    virtual void onReady() { moveHost(); }
    /// Sends the parent timeline on, as the parameters say.
    virtual void moveHost();
    virtual void nextPattern(const std::vector<std::string>&, bool) {}

    Section describeSection(const std::string& id, std::string_view quality) const;
    /// Loads the libraries that are not there yet, then calls onLoadSoundFiles().
    void loadSections(const std::vector<Section>& sections);
    virtual void queueLibrary(VornLoader& loader, const Section& section) = 0;
    virtual void onLoadSoundFiles(const std::vector<Section>& sections) = 0;
    /// An earlier sound of that id plays on.
    virtual void addSound(const std::string& id, Ref<VornSound> sound);

    /// Sends ERROR and logs.
    void reportError(const std::string& description, std::string_view logged);
    Ref<VornSound> findSound(std::string_view id) const;
    const SoundDescription& description() const { return m_description; }
    SoundTable& sndList() { return m_sndList; }
    const SoundTable& sndList() const { return m_sndList; }
    const std::string& todo() const { return m_todo; }
    const std::string& nframe() const { return m_nframe; }
    bool logsErrors() const { return m_debug != "none"; }

private:
    void goOnWithoutSounds(std::string_view reason);

    std::string m_todo = "Stop";
    std::string m_nframe;
    std::string m_config = "sound.xml";
    std::string m_path;
    std::string m_debug = "info";

    int m_maxNbChannels;
    bool m_destroyed = false;
    SoundDescription m_description;
    std::map<std::string, Ref<SoundGroup>, std::less<>> m_groups;
    SoundTable m_sndList;
};

} // namespace glisk
