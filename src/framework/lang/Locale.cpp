/*
 * Reads and edits the string tables held in LocaleState. Lookups without a code read the current
 * table; those with a code read that language's table and never create one. The bulk edits take
 * their ids from the current table and apply them to the languages that have a list of files, so
 * the current language decides which ids they reach. Among these functions only addNewLang changes
 * which language is current.
 */
#include "framework/lang/Locale.hpp"

#include "framework/lang/LocaleState.hpp"

#include <algorithm>

namespace glisk {
namespace {

LocaleState& state()
{
    return LocaleState::get();
}

/// Those with a list of files, and the current one.
std::vector<std::string> editedLanguages()
{
    // After resetLocale has emptied the lists of files, the second condition still lets the
    // current table be edited. The check against `files` keeps a code from appearing twice.
    std::vector<std::string> codes = Locale::languageCodeArray();
    if (state().tables.contains(state().currentTableLang) &&
        !state().files.contains(state().currentTableLang))
        codes.push_back(state().currentTableLang);
    return codes;
}

bool isInEveryLanguage(const std::string& id)
{
    // With no language listed this answers true, as all_of does for an empty range.
    return std::ranges::all_of(Locale::languageCodeArray(),
                               [&](const std::string& code) { return Locale::isIDSExist(id, code); });
}

} // namespace

Locale::Options& Locale::options()
{
    return state().options;
}

void Locale::setDefaultLang(std::string code)
{
    state().defaultLang = std::move(code);
}

std::string Locale::getDefaultLang()
{
    return state().defaultLang;
}

std::vector<std::string> Locale::languageCodeArray()
{
    std::vector<std::string> codes;
    for (const auto& [code, files] : state().files)
        codes.push_back(code);
    return codes;
}

std::vector<std::string> Locale::stringIDArray()
{
    std::vector<std::string> ids;
    if (const auto table = state().tables.find(state().currentTableLang); table != state().tables.end()) {
        for (const auto& [id, entry] : table->second) {
            if (!id.empty())
                ids.push_back(id);
        }
    }
    return ids;
}

std::optional<std::string> Locale::loadString(const std::string& id)
{
    const LocalisedString* entry = state().find(id, state().currentTableLang);
    return entry ? std::optional(entry->text) : std::nullopt;
}

std::optional<std::string> Locale::loadStringEx(const std::string& id, const std::string& code)
{
    if (!state().tables.contains(code))
        return "";
    const LocalisedString* entry = state().find(id, code);
    return entry ? std::optional(entry->text) : std::nullopt;
}

std::optional<bool> Locale::loadHtml(const std::string& id, const std::string& code)
{
    const LocalisedString* entry = state().find(id, code);
    return entry ? entry->html : std::nullopt;
}

bool Locale::isIDSExist(const std::string& id, const std::string& code)
{
    return state().find(id, code) != nullptr;
}

std::string Locale::getNumID(const std::string& id)
{
    const auto found = state().numericIds.find(id);
    return found == state().numericIds.end() ? "" : found->second;
}

void Locale::setNumID(const std::string& id, std::string numericId)
{
    state().numericIds[id] = std::move(numericId);
}

void Locale::addDelayedInstance(const Ref<TextField>& field, std::string id)
{
    state().delayedInstances.emplace_back(field, std::move(id));
}

void Locale::setString(const std::string& id, const std::string& code, std::string text, bool html)
{
    state().tables[code][id] = {std::move(text), html};
}

bool Locale::deleteID(const std::string& id)
{
    // Asked before the loop, because the erasing would change the answer.
    const bool everywhere = isInEveryLanguage(id);
    for (const std::string& code : editedLanguages()) {
        // Without this test operator[] would make an empty table for a listed language that is not
        // loaded yet, and loadLanguageXML would then switch to that table instead of loading the
        // file.
        if (isIDSExist(id, code))
            state().tables[code].erase(id);
    }
    state().numericIds.erase(id);
    return everywhere;
}

void Locale::deleteAllIDS()
{
    for (const std::string& id : stringIDArray())
        deleteID(id);
}

void Locale::resetLocale()
{
    // The ids go first, because deleteID finds the other languages through the lists of files.
    deleteAllIDS();
    state().files.clear();
}

void Locale::addNewLang(const std::string& code)
{
    // Filled before the switch below, since stringIDArray reads the table that is still current.
    LocaleState::Table table;
    for (const std::string& id : stringIDArray())
        table.try_emplace(id);
    state().tables[code] = std::move(table);
    state().currentTableLang = code;
    state().files[code].clear();
}

bool Locale::duplicateID(const std::string& oldId, const std::string& newId, std::string numericId)
{
    const bool everywhere = isInEveryLanguage(oldId);
    for (const std::string& code : editedLanguages()) {
        // The pointer stays valid while the new id is inserted, because std::map does not move its
        // entries. A language without the old id gets an empty text under the new one.
        const LocalisedString* old = state().find(oldId, code);
        state().tables[code][newId] = old ? *old : LocalisedString{};
    }
    setNumID(newId, std::move(numericId));
    return everywhere;
}

void Locale::fillEmptyIDS()
{
    for (const std::string& id : stringIDArray()) {
        for (const std::string& code : languageCodeArray())
            state().tables[code].try_emplace(id);
    }
}

} // namespace glisk
