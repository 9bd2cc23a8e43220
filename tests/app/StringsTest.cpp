/*
 * Checks the translated texts against each other and against the places that use them. Both tests
 * read the embedded assets through tablesOf, which parses a language's files anew on each call and
 * reports malformed, empty or repeated entries as it goes. The first compares outlines of ids and
 * tags with English, the second gathers the quoted or element-enclosed ids from sources, symbols
 * and descriptions and looks them up in each language. wordsBetween does the scanning for both.
 */
#include "embedded/EmbeddedAssets.hpp"
#include "runtime/core/Text.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace glisk {
namespace {

const std::vector<std::string> LANGUAGES{"en", "fr", "de", "es", "pt"};

/// Texts by id.
using Table = std::map<std::string, std::string>;

/// The tables of one language, by name: "main" is lang/fr/main_fr.xml.
std::map<std::string, Table> tablesOf(const std::string& language)
{
    std::map<std::string, Table> tables;
    const std::string ending = "_" + language + ".xml";
    for (const EmbeddedFile& file : embeddedAssets()) {
        if (!file.path.ends_with(ending))
            continue;
        pugi::xml_document document;
        EXPECT_TRUE(document.load_buffer(file.bytes.data(), file.bytes.size())) << file.path;
        // When the path has no slash, rfind gives npos, and adding 1 wraps it to 0, so the whole
        // path is the name. For "lang/fr/main_fr.xml" the name is "main_fr.xml", and cutting the 7
        // characters of "_fr.xml" leaves "main".
        const std::string_view name = file.path.substr(file.path.rfind('/') + 1);
        Table& table = tables[std::string(name.substr(0, name.size() - ending.size()))];
        for (const pugi::xpath_node& unit : document.select_nodes("//trans-unit")) {
            const std::string id = unit.node().attribute("resname").value();
            const std::string text = unit.node().child("source").text().get();
            EXPECT_NE(text, "") << id << " is empty in " << file.path;
            // A repeated id keeps its first text, since emplace does not overwrite, and the
            // failure names the file.
            EXPECT_TRUE(table.emplace(id, text).second) << id << " is twice in " << file.path;
        }
    }
    return tables;
}

/// Each word that follows `opening` and is followed by `closing`.
std::set<std::string> wordsBetween(std::string_view text, std::string_view opening, char closing)
{
    constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
    std::set<std::string> words;
    for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
        // Moving past the opening first guarantees progress, even when no word follows. In "we are
        // #1 in #game#" the first "#" leads to "1" and a space, so the search resumes right behind
        // it and still finds "game".
        at += opening.size();
        const auto end = text.find_first_not_of(LETTERS, at);
        if (end != text.npos && end > at && text[end] == closing) {
            words.emplace(text.substr(at, end - at));
            // The closing character is consumed, so it cannot open the next word: "#a#b#" yields
            // "a" but not "b".
            at = end + 1;
        }
    }
    return words;
}

/// The texts of the symbol libraries, of the descriptions and of the source files, by path.
std::map<std::string, std::string> filesThatUseStrings()
{
    std::map<std::string, std::string> files;
    for (const EmbeddedFile& file : embeddedAssets()) {
        // Files with an xliff element are the translations themselves, and counting them as users
        // would prove nothing.
        if (file.path.ends_with(".symbols") ||
            (file.path.ends_with(".xml") && file.bytes.find("<xliff") == file.bytes.npos))
            files.emplace(file.path, file.bytes);
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GLISK_SOURCES)) {
        if (entry.is_regular_file())
            files[entry.path()] = (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
    }
    return files;
}

TEST(StringsTest, EveryLanguageHasTheSameIdsWithTheSameTags)
{
    // Each id with the tags of its text, such as #name#.
    const auto outline = [](const std::string& language) {
        std::set<std::string> lines;
        for (const auto& [name, table] : tablesOf(language)) {
            for (const auto& [id, text] : table) {
                // The set sorts the tags and drops repeats, so a translation may reorder or repeat
                // them. A text with #score# and then #name# gives "name,score".
                const auto tags = wordsBetween(text, "#", '#');
                lines.insert(name + ": " + id + " " + text::join({tags.begin(), tags.end()}, ","));
            }
        }
        return lines;
    };
    const auto english = outline("en");
    // Without any table, the outlines would all be empty and the comparison would pass.
    ASSERT_FALSE(english.empty());
    for (const std::string& language : LANGUAGES) {
        std::vector<std::string> differences;
        // Both ranges must be sorted, which the sets ensure. An id missing on one side gives one
        // line, while an id with different tags gives two.
        std::ranges::set_symmetric_difference(english, outline(language), std::back_inserter(differences));
        EXPECT_EQ(text::join(differences, "\n"), "") << "between en and " << language;
    }
}

TEST(StringsTest, EveryIdInUseExistsInEveryLanguage)
{
    std::map<std::string, std::string> users;
    for (const auto& [path, content] : filesThatUseStrings()) {
        // A bare "IDS_" prefix has no word after it and is not counted. When several files use an
        // id, the last path visited is the one reported.
        for (const std::string& word : wordsBetween(content, "\"IDS_", '"'))
            users["IDS_" + word] = path;
        for (const std::string& word : wordsBetween(content, ">IDS_", '<'))
            users["IDS_" + word] = path;
    }
    // These two are the names of the catalogues' elements that hold ids.
    users.erase("IDS_NAME");
    users.erase("IDS_DESCRIPT");
    // Two ids known to be in use show that the scan found something, as an empty map would pass
    // the loop below.
    ASSERT_TRUE(users.contains("IDS_LEVELN") && users.contains("IDS_MENUPLAY"));

    for (const std::string& language : LANGUAGES) {
        Table all;
        for (auto& [name, table] : tablesOf(language))
            all.merge(table);
        std::string missing;
        for (const auto& [id, path] : users) {
            // An id that ends in "_" is the stem of those that the code completes.
            const auto found = all.lower_bound(id);
            if (found == all.end() ||
                !(id.ends_with('_') ? found->first.starts_with(id) : found->first == id))
                missing += "\n" + id + ", used in " + path;
        }
        EXPECT_TRUE(missing.empty()) << language << " lacks:" << missing;
    }
}

} // namespace
} // namespace glisk
