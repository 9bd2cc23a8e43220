/*
 * Loads the listed XLIFF files and merges them into the language tables. A public load resolves
 * the code to a language and picks a file; loadXML then runs a queue for it, and FileLoad merges
 * the document or records the failure. The outcome travels through the `done` callback, which
 * either starts the next file of a list or reaches the user's callback through report(). The file
 * lists, tables, current language and callback are shared through LocaleState.
 */
#include "framework/lang/LocaleState.hpp"
#include "framework/loader/VornLoader.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/io/XmlDocument.hpp"
#include "runtime/text/TextField.hpp"

namespace glisk {
namespace {

constexpr const char* TAG_VERSION = "V_LOCALE";

LocaleState& state()
{
    return LocaleState::get();
}

// A mismatch gives a null node, and pugixml answers calls on a null node with null nodes and empty
// values. A chain of steps therefore needs no check in between.
pugi::xml_node ifNamed(pugi::xml_node node, std::string_view name)
{
    return node.name() == name ? node : pugi::xml_node();
}

// An absent or empty attribute defers to `otherwise`, and a value other than "true" means false.
// With html="true" on the body and "false" on a unit, that unit gets false; with neither, the flag
// stays unset.
std::optional<bool> htmlFlag(pugi::xml_node node, std::optional<bool> otherwise)
{
    const std::string_view value = node.attribute("html").value();
    return value.empty() ? otherwise : value == "true";
}

// For the characters a\nb the first step gives a line break between a and b. For a\\nb it leaves a
// backslash before the break, which the second step turns into a plain \n.
std::string sourceText(pugi::xml_node source)
{
    std::string raw = source.first_child().value();
    if (!Locale::options().antislashNToEnter)
        return raw;
    // The second step gives back the "\n" whose backslash was itself escaped.
    return text::replaceAll(text::replaceAll(raw, "\\n", "\n"), "\\\n", "\\n");
}

void mergeDocument(const XmlDocument& document, LocaleState::Table& table)
{
    const auto file = ifNamed(ifNamed(document.root(), "xliff").first_child(), "file");
    // The body is accepted only as the second child of `file`. In a document of another shape it
    // is a null node, so the loop does not run.
    const auto body = ifNamed(file.first_child().next_sibling(), "body");
    for (const pugi::xml_node unit : body.children("trans-unit")) {
        const std::string id = unit.attribute("resname").value();
        const auto source = ifNamed(unit.first_child(), "source");
        std::string text = sourceText(source);
        if (id.empty() || !source || (text.empty() && Locale::options().ignoreEmptyIDS_OnParse))
            continue;
        // Replaces an entry of the same id, so the file merged last wins.
        table[id] = {std::move(text), htmlFlag(unit, htmlFlag(body, std::nullopt))};
        Locale::setNumID(id, unit.attribute("id").value());
    }
}

void refillDelayedInstances()
{
    for (const auto& [weakField, id] : state().delayedInstances) {
        // An expired field gives null here and is skipped, but its entry stays in the list.
        const auto field = weakField.lock();
        if (const auto text = Locale::loadString(id); field && text)
            field->setText(*text);
    }
}

/// The load of one listed file.
struct FileLoad
{
    void finish() const
    {
        try {
            const auto document = VornLoader::getXml(path, tagPath);
            // Thrown before tables[code] is touched, so a missing file does not leave an empty
            // table that loadLanguageXML would take for a loaded one.
            if (!document)
                throw Error("it could not be loaded");
            mergeDocument(*document, state().tables[code]);
        } catch (const Error& error) {
            // Or the next try would find the same text in the registry.
            VornLoader::removeContent(path, tagPath);
            return fail(error.what());
        }
        state().xmlLoaded = true;
        // Set before the refill, which reads the current table. `done` comes last because it may
        // start the next load.
        state().currentTableLang = code;
        if (Locale::options().autoReplace)
            refillDelayedInstances();
        done(true);
    }

    void fail(std::string_view reason) const
    {
        Log::warning("Going on without the string table {}: {}", path, reason);
        // The list is looked up again and the index checked, since the lists may have changed
        // while the file was loading. The flag is lowered before `done`, so a retry made from
        // there is not skipped.
        if (const auto list = state().files.find(code);
            list != state().files.end() && index < list->second.size())
            list->second[index].loaded = false;
        done(false);
    }

    std::string code;
    std::size_t index;
    std::string path;
    std::string tagPath;
    Locale::Callback done;
};

std::size_t fileCount(const std::string& code)
{
    // Uses find because operator[] would add the language to `files`, and resolve() would then
    // accept it.
    const auto list = state().files.find(code);
    return list == state().files.end() ? 0 : list->second.size();
}

void loadXML(const std::string& code, std::size_t index, const Locale::Callback& done)
{
    if (index >= fileCount(code)) {
        Log::warning("No string table is listed for the language \"{}\"", code);
        return done(false);
    }
    LocaleState::File& file = state().files[code][index];
    // The flag goes up before the load starts, so a second request meanwhile also answers true
    // without a new queue.
    if (std::exchange(file.loaded, true) && !Locale::options().reloadAlreadyLoadedFiles)
        return done(true);

    const std::string& tagPath = state().loadingTagPath;
    const FileLoad load{code, index, file.path, tagPath.empty() ? std::string(Locale::TAG_PATH) : tagPath,
                        done};
    const auto queue = make<VornLoader>(true);
    queue->addTxtFile(load.path, load.tagPath, TAG_VERSION);
    queue->addEventListener(VornLoaderEvent::COMPLETE, {nullptr, [load] { load.finish(); }});
    queue->addEventListener(VornLoaderEvent::ERROR,
                            {nullptr, [load] { load.fail("it could not be loaded"); }});
    queue->load();
}

void report(bool success)
{
    // Works on a copy, so the callback may set another one while it is running.
    if (const Locale::Callback callback = state().callback)
        callback(success);
}

// A failure does not stop the chain. If the second of three files fails, the third is still loaded
// and the single report at the end is false.
void loadAllFrom(const std::string& code, std::size_t index, bool successSoFar)
{
    loadXML(code, index, [=](bool success) {
        if (index + 1 < fileCount(code))
            loadAllFrom(code, index + 1, successSoFar && success);
        else
            report(successSoFar && success);
    });
}

std::string resolve(const std::string& code)
{
    const std::string& wanted = code.empty() ? runtime().device().language : code;
    // With files for "en" and "fr" and the default "en", the code "de" gives "en". The default
    // itself is not checked here; loadXML reports a failure when it has no files.
    return state().files.contains(wanted) ? wanted : state().defaultLang;
}

void adopt(Locale::Callback callback)
{
    if (callback)
        Locale::setLoadCallback(std::move(callback));
}

} // namespace

void Locale::addXMLPath(const std::string& code, std::string path)
{
    state().files[code].push_back({std::move(path)});
}

void Locale::setLoadingTagPath(std::string tagPath)
{
    state().loadingTagPath = std::move(tagPath);
}

void Locale::setLoadCallback(Callback callback)
{
    state().callback = std::move(callback);
}

void Locale::initialize()
{
    loadXML(resolve(""), 0, report);
}

void Locale::loadLanguageXML(const std::string& code, Callback callback)
{
    const std::string language = resolve(code);
    adopt(std::move(callback));
    if (!state().tables.contains(language))
        return loadXML(language, 0, report);
    state().currentTableLang = language;
    report(true);
}

void Locale::loadAndMergeLastLanguageXML(const std::string& code, Callback callback)
{
    const std::string language = resolve(code);
    adopt(std::move(callback));
    // The max keeps an empty list from wrapping below zero: three files give index 2, and none
    // gives index 0, which loadXML rejects.
    loadXML(language, std::max<std::size_t>(fileCount(language), 1) - 1, report);
}

void Locale::loadAndMergeAllLanguageXML(const std::string& code, Callback callback)
{
    const std::string language = resolve(code);
    if (fileCount(language) < 2)
        return loadLanguageXML(language, std::move(callback));
    setLoadCallback(std::move(callback));
    loadAllFrom(language, 0, true);
}

bool Locale::checkXMLStatus()
{
    return state().xmlLoaded;
}

} // namespace glisk
