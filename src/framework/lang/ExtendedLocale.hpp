#pragma once

#include "framework/event/ExtendedLocaleEvent.hpp"
#include "framework/lang/LocalisedString.hpp"
#include "framework/templates/VornComponent.hpp"

namespace glisk {

/// Chooses the language, loads its string tables and answers lookups. It is driven by loadFromCode(), or
/// placed on a timeline with the parameters `xmlNames` (joined by commas) and `labelAfterLoad`.
///
/// Sends Event::COMPLETE after each table and ExtendedLocaleEvent::ALL_COMPLETE after a list, possibly inside
/// the call. A table that fails is logged and left out, and the events come all the same.
class ExtendedLocale : public VornComponent
{
public:
    /// The language of an application that lists none.
    static constexpr std::string_view DEFAULT = "default";

    /// A text that is refreshed after each language load.
    class TextInstance
    {
    public:
        virtual void majTextContent() = 0;

    protected:
        ~TextInstance() = default;
    };

    /// The last one made; makes one when there is none.
    static Ref<ExtendedLocale> createInstance();
    /// Null when there is none.
    static Ref<ExtendedLocale> getInstance();
    /// Forgets the instance. The strings stay.
    static void destroy(const Event* event = nullptr);

    /// The id may leave out "IDS_", and the empty code is the current language. An absent id gives the empty
    /// text.
    static LocalisedString loadString(std::string_view id, std::string_view code = {},
                                      bool doInterpretation = true);
    /// The id is taken as it stands.
    static bool isIDSExist(std::string_view id, std::string_view code = {});
    /// The id with "IDS_" in front, once.
    static std::string prefixedID(std::string_view id);

    /// The current language.
    static std::string getDefaultLang();
    /// Loads that language's tables. The setting `language` keeps its value.
    static void changeLanguage(const std::string& code);
    /// "fr/main_fr.xml" for "fr" and "main".
    static std::string getPathFile(std::string_view code, std::string_view name);
    /// Registers the built-in tables of that base name, and answers their languages. Throws Error for a bad
    /// one.
    static std::vector<std::string> registerEmbedded(std::string_view name);

    /// Whether text components with an empty id still look their text up.
    static bool& authorizeEmptyID();
    /// Emptied at every start.
    static std::vector<Weak<TextInstance>>& textInstances();

    /// Loads the tables of those base names, in order. One list at a time.
    void loadFromCode(std::vector<std::string> names);
    /// The folder key of the next table only.
    void setLoadingTagPath(std::string tagPath);

    std::string labelAfterLoad = "After ETF";
    std::vector<std::string> xmlNames;

protected:
    static void majAllExistingTexts();

    void construct() override;
    void setParameter(std::string_view name, const Value& value) override;
    void init() override;
    virtual void onloadLanguageCompleteDefault(bool success);

private:
    void loadCurrentName();
    void onNameLoaded();
    void finishList();

    std::size_t m_nbFilesLoaded = 0;
    bool m_fromCode = false;
};

} // namespace glisk
