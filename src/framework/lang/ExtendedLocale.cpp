/*
 * Loads the language tables one name at a time and serves strings from them. init() settles the
 * language and loadCurrentName() adds one name's paths and calls changeLanguage(). When the tables
 * are in, the shared callback refreshes the registered texts and sends COMPLETE, on which
 * onNameLoaded() goes on to the next name, until finishList() reports the end. The callback and
 * the text list belong to the runtime, not to an instance, so the last init() decides who is
 * called.
 */
#include "framework/lang/ExtendedLocale.hpp"

#include "framework/lang/ALocalisationInterpreter.hpp"
#include "framework/lang/Locale.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/system/Config.hpp"
#include "framework/text/FontManager.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/MovieClip.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace glisk {
namespace {

constexpr std::string_view ID_PREFIX = "IDS_";

struct Shared
{
    Ref<ExtendedLocale> current;
    Locale::Callback onLoadLanguageComplete;
    std::vector<Weak<ExtendedLocale::TextInstance>> textInstances;
    bool authorizeEmptyID = false;
    /// Waits for the fonts of a new language.
    Listener onFontsLoaded;
};

Shared& shared()
{
    return runtime().state<Shared>();
}

std::string languageOr(std::string_view code)
{
    return code.empty() ? Locale::getDefaultLang() : std::string(code);
}

// Makes sure the language is one of the configured list. An empty list becomes DEFAULT alone, and
// an unset language is taken from the device. With the list "en", "fr" and a device set to "de",
// the result is "en", the first entry.
void chooseLanguage()
{
    ConfigFields& config = Config::fields();
    if (config.languages.empty())
        config.languages.emplace_back(ExtendedLocale::DEFAULT);
    if (config.language.empty())
        config.language = runtime().device().language;
    if (std::ranges::find(config.languages, config.language) == config.languages.end())
        config.language = config.languages.front();
}

void loadAllTables()
{
    Locale::loadAndMergeAllLanguageXML(Locale::getDefaultLang(), shared().onLoadLanguageComplete);
}

void loadFontsThenTables(FontManager& fonts)
{
    Listener& listener = shared().onFontsLoaded;
    // Drops a listener still waiting from an earlier change, so that two quick changes do not load
    // the tables twice when the fonts arrive.
    fonts.removeEventListener(FontManagerEvent::LOAD_COMPLETE, listener);
    listener = {&fonts, [&fonts] {
                    fonts.removeEventListener(FontManagerEvent::LOAD_COMPLETE, shared().onFontsLoaded);
                    loadAllTables();
                }};
    // Must precede majLoadedPacks(), or a completion sent inside that call would be missed.
    fonts.addEventListener(FontManagerEvent::LOAD_COMPLETE, listener);
    fonts.majLoadedPacks();
}

} // namespace

Ref<ExtendedLocale> ExtendedLocale::createInstance()
{
    // Needs no assignment here, because construct() stores the new instance as the current one.
    return shared().current ? shared().current : make<ExtendedLocale>();
}

Ref<ExtendedLocale> ExtendedLocale::getInstance()
{
    return shared().current;
}

void ExtendedLocale::destroy(const Event*)
{
    shared().current.reset();
}

LocalisedString ExtendedLocale::loadString(std::string_view id, std::string_view code, bool doInterpretation)
{
    const std::string key = prefixedID(id);
    const std::string language = languageOr(code);
    const auto text = Locale::loadStringEx(key, language);
    if (!text)
        return {};
    return {doInterpretation ? ALocalisationInterpreter::expand(*text) : *text,
            Locale::loadHtml(key, language)};
}

bool ExtendedLocale::isIDSExist(std::string_view id, std::string_view code)
{
    return Locale::isIDSExist(std::string(id), languageOr(code));
}

std::string ExtendedLocale::prefixedID(std::string_view id)
{
    return fmt::format("{}{}", id.starts_with(ID_PREFIX) ? "" : ID_PREFIX, id);
}

std::string ExtendedLocale::getDefaultLang()
{
    return Locale::getDefaultLang();
}

void ExtendedLocale::changeLanguage(const std::string& code)
{
    if (code == Locale::getDefaultLang())
        return Locale::loadAndMergeLastLanguageXML(code, shared().onLoadLanguageComplete);

    // Must come before the loading, because loadAllTables() reads the default language, possibly
    // only once the fonts are in.
    Locale::setDefaultLang(code);
    if (const auto fonts = FontManager::getInstance())
        loadFontsThenTables(*fonts);
    else
        loadAllTables();
}

// Code "fr" and name "menu" give "fr/menu_fr.xml". For DEFAULT the name is returned unchanged, so
// it has to be a complete path already.
std::string ExtendedLocale::getPathFile(std::string_view code, std::string_view name)
{
    return code == DEFAULT ? std::string(name) : fmt::format("{0}/{1}_{0}.xml", code, name);
}

bool& ExtendedLocale::authorizeEmptyID()
{
    return shared().authorizeEmptyID;
}

std::vector<Weak<ExtendedLocale::TextInstance>>& ExtendedLocale::textInstances()
{
    return shared().textInstances;
}

void ExtendedLocale::majAllExistingTexts()
{
    // Walks a copy, since a text may change the list while it refreshes itself, and skips texts
    // that no longer exist.
    for (const auto& weak : std::vector(textInstances())) {
        if (const auto instance = weak.lock())
            instance->majTextContent();
    }
}

std::vector<std::string> ExtendedLocale::registerEmbedded(std::string_view name)
{
    std::vector<std::string> languages{"en", "fr", "de", "es", "pt"};
    for (const std::string& code : languages) {
        // The same path that loadCurrentName() later adds for this code and name, hence without
        // the "lang/" put before it in the next call.
        const std::string id = getPathFile(code, name);
        VornLoader::loadXML(id, "lang/" + id);
    }
    return languages;
}

void ExtendedLocale::loadFromCode(std::vector<std::string> names)
{
    xmlNames = std::move(names);
    // Set before init(), which with an empty list reaches finishList() inside this call. Subscribe
    // to ALL_COMPLETE before calling.
    m_fromCode = true;
    init();
}

void ExtendedLocale::setLoadingTagPath(std::string tagPath)
{
    Locale::setLoadingTagPath(std::move(tagPath));
}

void ExtendedLocale::construct()
{
    VornComponent::construct();
    shared().current = ref(this);
}

void ExtendedLocale::setParameter(std::string_view name, const Value& value)
{
    if (name == "labelAfterLoad") {
        labelAfterLoad = value.toString();
    } else if (name == "xmlNames") {
        xmlNames = text::split(value.toString(), ",");
        std::erase(xmlNames, "");
    } else {
        VornComponent::setParameter(name, value);
    }
}

void ExtendedLocale::init()
{
    chooseLanguage();
    // Another instance leaves the shared texts and flag alone. An empty setting keeps the flag as
    // it was, and a value other than "true" clears it.
    if (shared().current.get() == this) {
        textInstances().clear();
        if (const std::string setting = Config::get("authorizeEmptyID").toString(); !setting.empty())
            authorizeEmptyID() = setting == "true";
    }
    shared().onLoadLanguageComplete = guarded(this, &ExtendedLocale::onloadLanguageCompleteDefault);
    m_nbFilesLoaded = 0;
    loadCurrentName();
}

void ExtendedLocale::onloadLanguageCompleteDefault(bool)
{
    majAllExistingTexts();
    Locale::setLoadingTagPath("");
    // Comes last, because during a list load it starts the next name inside this call.
    dispatchEvent(Event(Event::COMPLETE));
}

void ExtendedLocale::loadCurrentName()
{
    if (m_nbFilesLoaded >= xmlNames.size())
        return finishList();
    for (const std::string& code : Config::fields().languages)
        Locale::addXMLPath(code, getPathFile(code, xmlNames[m_nbFilesLoaded]));

    // Subscribed for one name only, before its loading can complete. onNameLoaded() removes it, so
    // a language change after the list is done does not advance the count.
    addEventListener(Event::COMPLETE, {this, &ExtendedLocale::onNameLoaded});
    // Empty until a default has been set, when the configured language is used. Later names find
    // it set and take the short way through changeLanguage().
    const std::string language = Locale::getDefaultLang();
    changeLanguage(language.empty() ? Config::fields().language : language);
}

void ExtendedLocale::onNameLoaded()
{
    removeEventListener(Event::COMPLETE, {this, &ExtendedLocale::onNameLoaded});
    ++m_nbFilesLoaded;
    loadCurrentName();
}

void ExtendedLocale::finishList()
{
    // A list loaded from code is announced by event; otherwise the parent clip moves to its label,
    // and a parent that is no clip is left alone.
    if (m_fromCode)
        dispatchEvent(ExtendedLocaleEvent(ExtendedLocaleEvent::ALL_COMPLETE));
    else if (const auto timeline = as<MovieClip>(ref(parent())))
        timeline->gotoAndStop(labelAfterLoad);
}

} // namespace glisk
