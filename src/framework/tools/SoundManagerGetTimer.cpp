/*
 * Loads sections as VornSoundGetTimer loops and keeps the current manager of that kind.
 * addSoundFiles() checks the whole request before it loads anything, then onLoadSoundFiles()
 * builds and registers the sounds and announces COMPLETE, without section ids. On destruction the
 * queued mixes are emptied before the base class does its part.
 */
#include "framework/tools/SoundManagerGetTimer.hpp"

#include "framework/loader/VornLoader.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"

namespace glisk {

namespace {

struct TimedManagerState
{
    Ref<SoundManagerGetTimer> current;
};

Ref<SoundManagerGetTimer>& current()
{
    return runtime().state<TimedManagerState>().current;
}

} // namespace

Ref<SoundManagerGetTimer> SoundManagerGetTimer::getInstance()
{
    return current();
}

void SoundManagerGetTimer::construct()
{
    ASoundManager::construct();
    Log::trace("new SoundManagerGetTimer");
    current() = ref(this);
    Log::trace("fin constructeur GetTimer");
}

void SoundManagerGetTimer::destroy(const Event* event)
{
    // A stop alone would set off the queued hand-overs.
    emptyAllMixes();
    ASoundManager::destroy(event);
    // The slot is cleared only if it still holds this manager. The retained reference keeps the
    // object from being deleted while this method runs.
    if (current().get() == this)
        retainForFrame(std::exchange(current(), nullptr));
}

void SoundManagerGetTimer::emptyAllMixes()
{
    for (const auto& [id, sound] : sndList()) {
        // A sound of another type gives null in the cast and is passed over.
        if (const auto timed = as<VornSoundGetTimer>(sound))
            timed->emptyMixes();
    }
}

void SoundManagerGetTimer::moveHost()
{
    constexpr const char* NO_ACTION = "action à null - implémentez la méthode onReady";
    if (todo() == "null")
        reportError(NO_ACTION, NO_ACTION);
    else
        ASoundManager::moveHost();
}

void SoundManagerGetTimer::addSoundFiles(const std::vector<std::string>& ids, std::string_view quality)
{
    std::vector<Section> sections;
    for (const std::string& id : ids) {
        const Section& section = sections.emplace_back(describeSection(id, quality));
        // It is all or nothing: with ids a, b and c where b is wrong, a is described but not
        // loaded, and c is not looked at.
        if (description().sections(id).size() != 1 || (section.file.empty() && !isQuality(quality))) {
            reportError(noFileMessage(id), noFileMessage(id));
            return;
        }
    }
    loadSections(sections);
}

void SoundManagerGetTimer::queueLibrary(VornLoader& loader, const Section& section)
{
    // Libraries given to SoundManager::addEmbed() are not consulted here, and no domain of its own
    // is made for the section.
    loader.addDisplayFile(section.file, TAG_PATH, TAG_VERSION);
}

void SoundManagerGetTimer::onLoadSoundFiles(const std::vector<Section>& sections)
{
    for (const Section& section : sections) {
        // The names are bound by position, so they depend on Entry declaring its group before its
        // sound. Child elements are not registered as aliases here, unlike in SoundManager.
        for (const auto& [group, sound] : section.description.soundsOf(section.id)) {
            try {
                addSound(sound.name(),
                         make<VornSoundGetTimer>(createAsset(section, sound), sound, getGroup(group)));
            } catch (const Error&) {
                // The music plays without that loop.
            }
        }
    }
    dispatchEvent(SoundManagerEvent(SoundManagerEvent::COMPLETE));
}

void SoundManagerGetTimer::addSound(const std::string& id, Ref<VornSound> sound)
{
    Log::trace("{} - {}", id, sound->className());
    ASoundManager::addSound(id, std::move(sound));
}

} // namespace glisk
