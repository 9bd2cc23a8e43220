/*
 * Loads a sound description, builds the sound groups from it and loads the libraries that hold the
 * sounds. init() leads to onInit(), which ends in onReady() on success; on failure
 * goOnWithoutSounds() moves the host's timeline all the same. loadSections() fetches the libraries
 * that are not loaded yet, and createAsset() makes single sounds from them. Loads can finish after
 * destroy(), so their handlers check m_destroyed before they act.
 */
#include "framework/tools/ASoundManager.hpp"

#include "framework/loader/VornLoader.hpp"
#include "framework/templates/TimelineMove.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/library/ClassScope.hpp"

namespace glisk {

namespace {

constexpr const char* CONFIG_FOLDER = "conf";

} // namespace

void ASoundManager::setParameter(std::string_view name, const Value& value)
{
    if (name == "_todo")
        m_todo = value.toString();
    else if (name == "_nframe")
        m_nframe = value.toString();
    else if (name == "_config")
        m_config = value.toString();
    else if (name == "_path")
        m_path = value.toString();
    else if (name == "debug")
        m_debug = value.toString();
    else
        VornComponent::setParameter(name, value);
}

void ASoundManager::init()
{
    Log::trace("init {}", m_config);
    // Lets a manager that was destroyed be initialised again.
    m_destroyed = false;
    const auto loader = make<VornLoader>();
    loader->addEventListener(VornLoaderEvent::COMPLETE, {this, [this] {
                                                             if (!m_destroyed)
                                                                 onInit();
                                                         }});
    // This loader does not skip failed files, so a missing description arrives here and not in
    // onInit().
    loader->addEventListener(VornLoaderEvent::ERROR,
                             {this, [this] {
                                  if (!m_destroyed)
                                      goOnWithoutSounds(m_config + " could not be loaded");
                              }});
    loader->addTxtFile(m_config, CONFIG_FOLDER, TAG_VERSION);
    loader->load();
}

void ASoundManager::onInit()
{
    Log::trace("sound manager description loaded");
    try {
        m_description = SoundDescription(VornLoader::getXml(m_config, CONFIG_FOLDER));
    } catch (const Error&) {
        // A malformed description is no reason to stop the application: it is handled like a
        // missing one, and onReady() is not reached.
        goOnWithoutSounds("description xml not well-formed");
        return;
    }
    if (!m_description.rootGroup()) {
        goOnWithoutSounds(m_config + " has no groups");
        return;
    }
    createGroups(m_description.rootGroup());
    onReady();
}

void ASoundManager::goOnWithoutSounds(std::string_view reason)
{
    displayError(LOG_CODE, reason);
    // The empty description replaces any earlier or half-usable one, so later lookups work on a
    // consistent state.
    m_description = SoundDescription();
    moveHost();
}

void ASoundManager::createGroups(pugi::xml_node root)
{
    // Groups of an earlier description must not stay behind when init() runs again.
    m_groups.clear();
    make<SoundGroup>(root);
}

void ASoundManager::moveHost()
{
    // Without a target frame the timeline stays where it is, and listeners get an error event.
    if (m_nframe.empty()) {
        reportError("erreur d'implémentation du fichier de description",
                    "initialisez la frame de destination");
        return;
    }
    moveTimeline(parent(), m_todo, m_nframe);
}

void ASoundManager::destroy(const Event*)
{
    // Set first, so that loads still under way find the manager closed when they complete. The
    // sounds are stopped while the table still holds them.
    m_destroyed = true;
    stopAllSounds();
    m_sndList.clear();
    m_groups.clear();
    setOnEF({});
}

void ASoundManager::addGroup(const std::string& id, Ref<SoundGroup> group)
{
    Log::trace("addGroup = {}", id);
    // A group with a known id replaces the earlier one; addSound() treats its table the same way.
    m_groups[id] = std::move(group);
}

Ref<SoundGroup> ASoundManager::getGroup(std::string_view id) const
{
    const auto found = m_groups.find(id);
    return found == m_groups.end() ? nullptr : found->second;
}

void ASoundManager::addSound(const std::string& id, Ref<VornSound> sound)
{
    m_sndList[id] = std::move(sound);
}

Ref<VornSound> ASoundManager::findSound(std::string_view id) const
{
    const auto found = m_sndList.find(id);
    return found == m_sndList.end() ? nullptr : found->second;
}

int ASoundManager::getNbSounds() const
{
    int count = 0;
    // Adds up channels, not table entries: two sounds with 2 and 1 channels give 3, and a sound
    // without channels adds nothing.
    for (const auto& [id, sound] : m_sndList)
        count += sound->getNbChannels();
    return count;
}

void ASoundManager::stopAllSounds()
{
    // Goes through a copy of the table, so the loop stays valid and the sounds stay alive even if
    // stopping one changes m_sndList.
    for (const auto& [id, sound] : SoundTable(m_sndList))
        sound->stop();
}

std::string ASoundManager::noFileMessage(const std::string& sectionId)
{
    return "spécifier au moins un fichier à charger pour l'id " + sectionId;
}

ASoundManager::Section ASoundManager::describeSection(const std::string& id, std::string_view quality) const
{
    const std::string file = m_description.fileOf(id, quality);
    // An empty file name stays empty instead of becoming the bare path, because loadSections() and
    // createAsset() take it as a section without a library. Otherwise path "snd/" and file "a"
    // give "snd/a".
    return {id, m_description, file.empty() ? file : m_path + file};
}

void ASoundManager::loadSections(const std::vector<Section>& sections)
{
    const auto loader = make<VornLoader>();
    // One failed library must not hold back the rest; createAsset() throws later for a sound whose
    // library is absent.
    loader->skipFailedFiles();
    for (const Section& section : sections) {
        // If nothing needs loading, the empty queue is still started, so that onLoadSoundFiles()
        // is reached through the same handler.
        if (!section.file.empty() && !VornLoader::getContent(section.file, TAG_PATH).isSet())
            queueLibrary(*loader, section);
    }
    // A manager that was destroyed meanwhile takes no sounds, but must not leave its caller waiting.
    const auto onComplete = [self = ref(this), sections] {
        self->onLoadSoundFiles(self->m_destroyed ? std::vector<Section>() : sections);
    };
    // The listener has no owner here; the reference captured in the handler keeps the manager
    // alive until the load completes.
    loader->addEventListener(VornLoaderEvent::COMPLETE, {nullptr, onComplete});
    loader->load();
}

Ref<Sound> ASoundManager::createAsset(const Section& section, pugi::xml_node sound)
{
    // Sections without a file find their sounds in the application's own classes, the others in
    // the scope of their library.
    const auto scope = section.file.empty() ? ref(&runtime().classes())
                                            : VornLoader::getApplicationDomain(section.file, TAG_PATH);
    if (!scope)
        throw Error("{} is missing, because {} is not loaded", sound.name(), section.file);
    // The class name is the node's name with a prefix: a node "click" asks for the class
    // "Soundclick".
    return scope->create<Sound>(std::string("Sound") + sound.name());
}

void ASoundManager::reportError(const std::string& description, std::string_view logged)
{
    // The event goes out whatever the debug setting is; only the log line depends on logsErrors().
    dispatchEvent(SoundManagerEvent(SoundManagerEvent::ERROR, description));
    displayError(LOG_CODE, logged);
}

void ASoundManager::displayError(std::string_view code, std::string_view description) const
{
    if (logsErrors())
        Log::warning("{}  :  {}", code, description);
}

void ASoundManager::displayWarning(std::string_view code, std::string_view description) const
{
    // Warnings need the debug parameter to be exactly "info", while errors are governed by
    // logsErrors().
    if (m_debug == "info")
        Log::warning("{}  :  {}", code, description);
}

} // namespace glisk
