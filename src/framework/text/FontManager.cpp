/*
 * Loads font packs in the version that fits the current language and registers their fonts with
 * the runtime. init() reads the XML description first, because the pack versions and font names
 * come from it; then onReady() may move the root timeline and INIT_COMPLETE is sent. addPacks()
 * queues one library for each pack and registers the fonts once the queue is done. The table of
 * registered versions is shared through the runtime, so majLoadedPacks() can request the same
 * packs again after a language change.
 */
#include "framework/text/FontManager.hpp"

#include "framework/lang/Locale.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/templates/TimelineMove.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/io/XmlDocument.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/library/FontFile.hpp"
#include "runtime/text/Fonts.hpp"
#include "runtime/text/TextField.hpp"

namespace glisk {
namespace {

constexpr const char* TAG_VERSION = "V_FONTS";
constexpr const char* DESCRIPTION_FOLDER = "conf";
constexpr const char* GENERIC_VERSION = "_gen";

struct Shared
{
    Ref<FontManager> current;
    /// The version in which each pack's fonts are registered.
    std::map<std::string, std::string> packsVersions;
};

Shared& shared()
{
    return runtime().state<Shared>();
}

std::string packFile(const std::string& pack, const std::string& version)
{
    return fmt::format("{}{}{}", pack, version, ClassScope::LIBRARY_EXTENSION);
}

// Without a description this returns an empty node, whose children are empty too, so callers
// simply loop over nothing.
pugi::xml_node packNode(const Ref<XmlDocument>& description, const std::string& pack)
{
    return description ? description->root().child(pack.c_str()) : pugi::xml_node();
}

// The loop does not stop at the first MovieClip: it climbs to the top and keeps the outermost one.
// Null when no ancestor is a MovieClip.
MovieClip* rootTimeline(const DisplayObject& object)
{
    MovieClip* root = nullptr;
    for (Sprite* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* clip = dynamic_cast<MovieClip*>(ancestor))
            root = clip;
    }
    return root;
}

} // namespace

Ref<FontManager> FontManager::getInstance()
{
    return shared().current;
}

void FontManager::addPacks(std::vector<std::string> packs)
{
    const auto queue = make<VornLoader>();
    // A pack that fails must not keep the others from completing; registerPack() later passes over
    // those without content.
    queue->skipFailedFiles();
    std::vector<std::pair<std::string, std::string>> versions;
    for (std::string& pack : packs) {
        const std::string version = getPackVersion(pack);
        queue->addDisplayFile(packFile(pack, version), _tagpath, TAG_VERSION);
        versions.emplace_back(std::move(pack), version);
    }
    // The versions are captured by value, so the fonts are registered under the version that was
    // queued, even if the language changes during the load.
    const auto onComplete = [this, versions] {
        for (const auto& [pack, version] : versions)
            registerPack(pack, version);
        dispatchEvent(FontManagerEvent(FontManagerEvent::LOAD_COMPLETE));
    };
    queue->addEventListener(VornLoaderEvent::COMPLETE, {this, onComplete});
    queue->load();
}

void FontManager::majLoadedPacks()
{
    // The names are copied out because registerPack() writes to the shared table. addPacks() then
    // picks each version anew for the current language.
    std::vector<std::string> packs;
    for (const auto& [pack, version] : shared().packsVersions)
        packs.push_back(pack);
    addPacks(std::move(packs));
}

void FontManager::setUseFontManager(TextField& field)
{
    TextFormat format = field.textFormat();
    // The underscore marks a field that was already treated: "Title" becomes "_Title", and a
    // second call leaves it so.
    if (format.font.starts_with('_'))
        return Log::trace("FontManager: {} already uses the font manager's fonts", field.name());
    format.font.insert(0, "_");
    field.setTextFormat(format);
    field.setEmbedFonts(true);
}

void FontManager::construct()
{
    VornComponent::construct();
    shared().current = ref(this);
}

void FontManager::setParameter(std::string_view name, const Value& value)
{
    // The pairs hold references, so the assignment in the loop writes straight to the member.
    const std::pair<std::string_view, std::string&> fields[] = {
        {"_todo", _todo}, {"_nframe", _nframe}, {"_config", _config}, {"_tagpath", _tagpath}};
    for (const auto& [fieldName, field] : fields) {
        if (name == fieldName) {
            field = value.toString();
            return;
        }
    }
    VornComponent::setParameter(name, value);
}

void FontManager::init()
{
    const auto queue = make<VornLoader>();
    queue->addTxtFile(_config, DESCRIPTION_FOLDER, TAG_VERSION);
    queue->skipFailedFiles();
    queue->addEventListener(VornLoaderEvent::COMPLETE, {this, &FontManager::readDescription});
    queue->load();
}

void FontManager::readDescription()
{
    try {
        // When this throws, m_description keeps its former value, null at first. Packs then fall
        // back to the generic version and list no fonts.
        m_description = VornLoader::getXml(_config, DESCRIPTION_FOLDER);
    } catch (const Error& error) {
        Log::warning("FontManager: description xml not well-formed; going on without {}: {}", _config,
                     error.what());
    }
    // Runs before the event, so the timeline has been told to move when listeners of INIT_COMPLETE
    // are called.
    onReady();
    dispatchEvent(FontManagerEvent(FontManagerEvent::INIT_COMPLETE));
}

void FontManager::onReady()
{
    // The text "null" counts as no action, like an empty one. These branches only log, and
    // INIT_COMPLETE still follows.
    if (_todo.empty() || _todo == "null") {
        Log::trace("FontManager: warning : action à null - implémentez la méthode onReady, seul l'evenement "
                   "INIT_COMPLETE a ete souleve.");
    } else if (_nframe.empty()) {
        Log::trace("FontManager: warning : initialisez la frame de destination, seul l'evenement "
                   "INIT_COMPLETE a ete souleve.");
    } else {
        moveTimeline(rootTimeline(*this), _todo, _nframe);
    }
}

std::string FontManager::getPackVersion(const std::string& pack) const
{
    const std::string language = Locale::getDefaultLang();
    // The first file in document order whose languages contain the current one wins. With
    // languages="en,fr" and name="_latin", the language "fr" gives "_latin".
    for (const pugi::xml_node entry : packNode(m_description, pack).child("files").children()) {
        if (text::contains(entry.attribute("languages").value(), language))
            return entry.attribute("name").value();
    }
    Log::trace("FontManager: Error : language {} not found in xml for pack {}. Using _gen as default.",
               language, pack);
    return GENERIC_VERSION;
}

void FontManager::registerPack(const std::string& pack, const std::string& version)
{
    auto& versions = shared().packsVersions;
    // The same version is not registered twice. Another version passes, so a change of language
    // registers the pack's fonts again.
    if (const auto known = versions.find(pack); known != versions.end() && known->second == version)
        return;
    const std::string file = packFile(pack, version);
    if (!VornLoader::getContent(file, _tagpath).isSet())
        return;
    try {
        for (const pugi::xml_node font : packNode(m_description, pack).child("fonts").children("font")) {
            const std::string name = font.text().get();
            // Font classes are named after the library: pack "menu", version "_latin" and font
            // "Title" give "menu_latin.Title".
            const auto found =
                runtime().classes().create<FontFile>(fmt::format("{}{}.{}", pack, version, name));
            runtime().state<Fonts>().registerFont(found->name, found->bytes);
        }
        // Recorded only after the whole list went through. If a font throws, the former record
        // stays, and a later addPacks() tries this version again.
        versions[pack] = version;
    } catch (const Error& error) {
        Log::warning("FontManager: going on without {}: {}", file, error.what());
    }
}

} // namespace glisk
