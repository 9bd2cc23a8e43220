/*
 * Keeps the current sound manager and loads, registers and unloads sounds section by section.
 * addSoundFiles() describes each section, records it in m_mapFiles and hands the batch to
 * loadSections(); queueLibrary() chooses where a library comes from, and onLoadSoundFiles() turns
 * the sections into registered sounds before it announces COMPLETE. Unloading works from the same
 * records, so a section that was never requested is passed over. The current manager and the
 * embedded libraries are kept in the runtime's state, apart from the manager objects.
 */
#include "framework/tools/SoundManager.hpp"

#include "framework/loader/ApplicationDomainMgr.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/tools/VornSoundDouble.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"

namespace glisk {

namespace {

struct SoundManagerState
{
    Ref<SoundManager> current;
    /// Asset paths by file name.
    std::map<std::string, std::string> embedSWF;
};

SoundManagerState& shared()
{
    return runtime().state<SoundManagerState>();
}

} // namespace

Ref<SoundManager> SoundManager::getInstance()
{
    return shared().current;
}

Ref<SoundManager> SoundManager::createInstance()
{
    // construct() stores the new manager as the current one, so nothing needs to be assigned here.
    return shared().current ? shared().current : make<SoundManager>();
}

void SoundManager::addEmbed(const std::string& fileName, std::string assetPath)
{
    shared().embedSWF[fileName] = std::move(assetPath);
}

Ref<VornSound> SoundManager::playSound(std::string_view id, double startTime, int loops)
{
    const auto manager = getInstance();
    auto sound = manager ? manager->getSound(id) : nullptr;
    // The result of play() is not looked at: a sound that could not start a channel is still
    // returned.
    if (sound)
        sound->play(startTime, loops);
    else
        Log::warning("SoundManager::playSound: there is no sound {}", id);
    return sound;
}

void SoundManager::construct()
{
    ASoundManager::construct();
    Log::trace("new SoundManager");
    shared().current = ref(this);
    setVisible(false);
}

void SoundManager::initManual(const std::string& fileName)
{
    setParameter("_config", fileName);
    init();
}

void SoundManager::destroy(const Event* event)
{
    Log::trace("snd Manager destroy");
    ASoundManager::destroy(event);
    // unloadSoundFiles() goes by these records, so unloading has an effect only before this point.
    m_mapFiles.clear();
    // A manager made later may have taken the slot, and must keep it. Otherwise the slot is
    // emptied at once, while retainForFrame() holds the reference so that the object is not
    // deleted inside its own method.
    if (shared().current.get() == this)
        retainForFrame(std::exchange(shared().current, nullptr));
}

void SoundManager::onReady()
{
    dispatchEvent(SoundManagerEvent(SoundManagerEvent::ON_READY));
    Log::trace("onReady {}  {}", nframe(), stage() ? "stage" : "null");
    moveHost();
}

void SoundManager::moveHost()
{
    // Without an action or a stage the host stays where it is, and no error is raised.
    if (todo() != "null" && stage())
        ASoundManager::moveHost();
}

std::vector<std::string> SoundManager::getSoundsList() const
{
    std::vector<std::string> ids;
    for (const auto& [id, sound] : sndList())
        ids.push_back(id);
    return ids;
}

Ref<SoundGroup> SoundManager::knownGroup(std::string_view id) const
{
    auto group = getGroup(id);
    if (!group)
        displayError(LOG_CODE, fmt::format("there is no group {}", id));
    return group;
}

void SoundManager::setVolume(std::string_view group, double volume)
{
    if (const auto found = knownGroup(group))
        found->setVolume(volume);
}

double SoundManager::getVolume(std::string_view group) const
{
    const auto found = knownGroup(group);
    return found ? found->getVolume() : 0;
}

void SoundManager::updatePathForId(const std::string& id, const std::string& path)
{
    auto sections = description().sections(id);
    if (sections.empty()) {
        displayError(LOG_CODE, "there is no section " + id);
        return;
    }
    // The old attribute goes first because append_attribute() would add a second "hifi" beside it.
    // When several sections share the id, only the first one is changed.
    sections.front().remove_attribute("hifi");
    sections.front().append_attribute("hifi") = path.c_str();
}

void SoundManager::addSoundFiles(const std::vector<std::string>& ids, std::string_view quality)
{
    std::vector<Section> sections;
    for (const std::string& id : ids) {
        // The count serves the log alone; a section with no match or several is not turned away
        // here.
        const std::size_t elements = description().sections(id).size();
        Log::trace("addSoundFiles #{}) id={} -xml {} -xmllist {}", sections.size(), id, elements == 1,
                   elements != 1);
        const Section& section = sections.emplace_back(describeSection(id, quality));
        // A missing library is reported but does not end the request: the section is still
        // recorded and loaded with the others. Asking for a specific quality silences the report.
        if (section.file.empty() && !isQuality(quality))
            reportNoFile(id);
        // Asking for the same id again replaces its record, so there is one to unload however
        // often it was requested.
        m_mapFiles.insert_or_assign(id, section);
    }
    loadSections(sections);
}

void SoundManager::reportNoFile(const std::string& sectionId) const
{
    // A section of built-in sounds is in order, and must not alarm the player at every start.
    if (description().sections(sectionId).empty())
        displayError(LOG_CODE, noFileMessage(sectionId));
    else if (logsErrors())
        Log::trace("{}  :  {}", LOG_CODE, noFileMessage(sectionId));
}

void SoundManager::queueLibrary(VornLoader& loader, const Section& section)
{
    // The domain is named after the section, which lets unloadSoundFiles() find it again from the
    // id alone. It is created for an embedded library too, although that call takes no scope.
    const auto scope = ApplicationDomainMgr::getInstance().createDomain(getDomainId(section.id));
    if (const auto embedded = shared().embedSWF.find(section.file); embedded != shared().embedSWF.end())
        loader.addEmbedSWF(section.file, embedded->second);
    else
        loader.addDisplayFile(section.file, TAG_PATH, TAG_VERSION, scope);
}

void SoundManager::onLoadSoundFiles(const std::vector<Section>& sections)
{
    Log::trace("on load sound files");
    std::vector<std::string> ids;
    for (const Section& section : sections) {
        ids.push_back(section.id);
        for (const auto& entry : section.description.soundsOf(section.id)) {
            // The try block is inside the loop so that one sound that fails costs only itself. The
            // rest are registered, and COMPLETE still names the section: "a" and "b" give "a,b".
            try {
                registerSound(section, entry);
            } catch (const Error& error) {
                Log::warning("SoundManager::onLoadSoundFiles::{}", error.what());
            }
        }
    }
    dispatchEvent(SoundManagerEvent(SoundManagerEvent::COMPLETE, text::join(ids, ",")));
}

void SoundManager::registerSound(const Section& section, const SoundDescription::Entry& entry)
{
    const bool twoTracks = entry.sound.attribute("double").value() == std::string_view("true");
    // An alias plays the asset of the main element but takes its id and initial volume from its
    // own. An element with two children therefore registers three separate sounds, all in the same
    // group.
    const auto build = [&](pugi::xml_node data) -> Ref<VornSound> {
        const auto asset = createAsset(section, entry.sound);
        if (twoTracks)
            return make<VornSoundDouble>(asset, data, getGroup(entry.group));
        return make<VornSound>(asset, data, getGroup(entry.group));
    };

    addSound(entry.sound.name(), build(entry.sound));
    for (const pugi::xml_node alias : SoundDescription::elementsOf(entry.sound)) {
        Log::trace("\tonLoadSoundFiles avec un id supplémentaire pour {} : {}", entry.sound.name(),
                   alias.name());
        addSound(alias.name(), build(alias));
    }
}

void SoundManager::addSound(const std::string& id, Ref<VornSound> sound)
{
    Log::trace("addSound {} - {}", id, sound->className());
    ASoundManager::addSound(id, std::move(sound));
}

void SoundManager::destroySound(const std::string& id)
{
    if (const auto sound = getSound(id)) {
        Log::trace("destroySound : {}", id);
        // destroy() stops the channels and detaches the sound from its group, so it no longer
        // reacts to group events even if someone else still holds a reference.
        sound->destroy();
        sndList().erase(id);
    }
}

void SoundManager::unloadSoundFiles(const std::vector<std::string>& ids)
{
    for (const std::string& id : ids) {
        // Extracting takes the record out of the map but keeps its section alive for the rest of
        // the turn. An id that is listed twice, or unknown, finds no record and is skipped.
        const auto record = m_mapFiles.extract(id);
        if (!record)
            continue;
        const Section& section = record.mapped();
        // The order matters: sounds and their aliases are destroyed first, then the library they
        // came from, and its domain last.
        for (const auto& entry : section.description.soundsOf(id)) {
            destroySound(entry.sound.name());
            for (const pugi::xml_node alias : SoundDescription::elementsOf(entry.sound))
                destroySound(alias.name());
        }
        if (!section.file.empty())
            VornLoader::removeContent(section.file, TAG_PATH);
        ApplicationDomainMgr::getInstance().destroyDomain(getDomainId(id));
    }
}

void SoundManager::unloadAllSounds()
{
    // The key is copied into the argument before its record is removed. Each pass removes one
    // record, so the loop ends.
    while (!m_mapFiles.empty())
        unloadSoundFiles({m_mapFiles.begin()->first});
}

} // namespace glisk
