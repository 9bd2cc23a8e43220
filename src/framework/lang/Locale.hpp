#pragma once

#include "runtime/core/Object.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glisk {

class TextField;

/// The store of localised strings: a table for each language, merged from XLIFF files. The game goes through
/// ExtendedLocale.
///
/// In the loads, the empty code is the device's language, and a code that has no files is the default
/// language. No lookup falls back to another language.
class Locale
{
public:
    /// Gets false when a file was missing or malformed. That is logged, and a later load tries it again.
    using Callback = std::function<void(bool success)>;

    /// The folder key of language files.
    static constexpr std::string_view TAG_PATH = "langPath";

    struct Options
    {
        /// Whether the delayed instances are refilled after each file.
        bool autoReplace = true;
        /// Whether "\n" in a file is a line break.
        bool antislashNToEnter = true;
        bool reloadAlreadyLoadedFiles = false;
        bool ignoreEmptyIDS_OnParse = false;
    };

    Locale() = delete;

    static Options& options();
    static void setDefaultLang(std::string code);
    /// Empty until it is set.
    static std::string getDefaultLang();
    static void addXMLPath(const std::string& code, std::string path);
    /// The folder key of the next loads; the empty text returns to TAG_PATH.
    static void setLoadingTagPath(std::string tagPath);
    static void setLoadCallback(Callback callback);

    // One load at a time. A callback, when given, replaces the one that was set; it may be called inside
    // the call.

    /// Loads the first file of the device's language.
    static void initialize();
    /// Makes the language's table the current one, loading its first file when it has none.
    static void loadLanguageXML(const std::string& code, Callback callback = {});
    static void loadAndMergeLastLanguageXML(const std::string& code, Callback callback = {});
    static void loadAndMergeAllLanguageXML(const std::string& code, Callback callback = {});
    /// Whether any file has been merged.
    static bool checkXMLStatus();

    /// The languages that have a list of files.
    static std::vector<std::string> languageCodeArray();
    /// The ids of the current table.
    static std::vector<std::string> stringIDArray();
    /// From the current table.
    static std::optional<std::string> loadString(const std::string& id);
    /// The empty text for any id of a language that has no table.
    static std::optional<std::string> loadStringEx(const std::string& id, const std::string& code);
    static std::optional<bool> loadHtml(const std::string& id, const std::string& code);
    static bool isIDSExist(const std::string& id, const std::string& code);
    static std::string getNumID(const std::string& id);
    static void setNumID(const std::string& id, std::string numericId);

    /// The field, held weakly, gets the id's text after each file that leaves one.
    static void addDelayedInstance(const Ref<TextField>& field, std::string id);

    // For authoring tools.

    static void setString(const std::string& id, const std::string& code, std::string text,
                          bool html = false);
    /// Answers whether every language with a list of files held the id.
    static bool deleteID(const std::string& id);
    static void deleteAllIDS();
    /// Also forgets the lists of files.
    static void resetLocale();
    /// Gives the language every current id with no text, and no files, and makes its table the current one.
    static void addNewLang(const std::string& code);
    /// Answers whether every language with a list of files held the old id.
    static bool duplicateID(const std::string& oldId, const std::string& newId,
                            std::string numericId = "001");
    /// Adds the current ids that a language lacks, with no text.
    static void fillEmptyIDS();
};

} // namespace glisk
