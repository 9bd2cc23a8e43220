/*
 * Tests string tables on two levels: Locale parses XML tables listed by language and answers by
 * ID, while ExtendedLocale picks a language, loads its named tables and passes texts through an
 * interpreter. Where content is put into VornLoader beforehand, loading finishes inside the call;
 * where a table is missing or comes from the assets, the test steps some frames before it looks.
 * The fixture gathers event types and load results in order, so that the tests can compare whole
 * lists.
 */
#include "framework/lang/Locale.hpp"

#include "framework/FrameworkClasses.hpp"
#include "framework/lang/ALocalisationInterpreter.hpp"
#include "framework/lang/ExtendedLocale.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/system/Config.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/text/TextField.hpp"
#include "support/RuntimeTest.hpp"

namespace glisk {
namespace {

using Texts = std::vector<std::string>;

// The source goes into the XML as it stands, so a test that wants markup in a text must escape it
// itself, as "&lt;b&gt;". The number is 007 for any ID.
std::string unit(std::string_view id, std::string_view source, std::string_view attributes = "")
{
    return fmt::format("<trans-unit id='007' resname='{}' {}><source>{}</source></trans-unit>", id,
                       attributes, source);
}

std::string table(std::string_view units, std::string_view attributes = "")
{
    return fmt::format("<xliff> <file> <header/> <body {}>{}</body></file></xliff>", attributes, units);
}

// Throws before it replaces anything, so a text with both tags shows whether a failure gives back
// the untouched source.
class NameInterpreter : public ALocalisationInterpreter
{
    std::string doInterpretText(std::string_view source, const Value&, bool) override
    {
        if (text::contains(source, "#bad#"))
            throw Error("no such tag");
        return text::replaceAll(source, "#name#", "Ada");
    }
};

class LocaleTest : public RuntimeTest
{
protected:
    void prepare() override
    {
        defineFrameworkClasses(runtime().classes());
        // The order counts: the first language listed is the one taken when the device's own is
        // not in the list.
        Config::fields().languages = {"en", "fr"};
    }

    static void list(const std::string& code, const std::string& path, const std::string& xml)
    {
        VornLoader::setContent(path, xml);
        Locale::addXMLPath(code, path);
    }

    /// Each has one string, "IDS_<name>", whose text is the language's code.
    static void registerTables()
    {
        for (const std::string code : {"en", "fr"}) {
            for (const std::string name : {"a", "b"})
                VornLoader::setContent(ExtendedLocale::getPathFile(code, name),
                                       table(unit("IDS_" + name, code)));
        }
    }

    Ref<ExtendedLocale> watchedLocale()
    {
        auto locale = ExtendedLocale::createInstance();
        const Listener note(nullptr, [this](const Event& event) { events.push_back(event.type()); });
        locale->addEventListener(Event::COMPLETE, note);
        locale->addEventListener(ExtendedLocaleEvent::ALL_COMPLETE, note);
        return locale;
    }

    Texts events;
    std::vector<bool> results;
    // Kept as a member so that a test can hand it to one load and see whether later loads still
    // report to it.
    const Locale::Callback noteResult = [this](bool success) { results.push_back(success); };
};

TEST_F(LocaleTest, ReadsEscapesAndHtmlFlagsAndSkipsIncompleteUnits)
{
    // In the raw string, \n becomes a line break while \\n becomes a backslash and an "n". The
    // unit without an ID is skipped, and so is N, whose first child is a note and not its source;
    // E stays, with an empty text.
    list("en", "1",
         table(unit("A", R"(a\nb\\nc)") + unit("", "x") + unit("E", "") +
               "<trans-unit resname='N'><note/><source>x</source></trans-unit>"));
    // H takes its HTML flag from the body, while P's own attribute wins over it.
    list("en", "2", table(unit("H", "&lt;b&gt;") + unit("P", "p", "html='no'"), "html='true'"));
    // Unlike those of table(), this one has no header before its body. It still counts as loaded,
    // but X is not found in it.
    list("en", "3", "<xliff><file><body>" + unit("X", "x") + "</body></file></xliff>");
    Locale::loadAndMergeAllLanguageXML("en", noteResult);

    EXPECT_EQ(results, std::vector{true});
    EXPECT_EQ(Locale::stringIDArray(), (Texts{"A", "E", "H", "P"}));
    EXPECT_EQ(Locale::loadString("A"), "a\nb\\nc");
    EXPECT_EQ(Locale::loadString("H"), "<b>");
    EXPECT_EQ(Locale::getNumID("H"), "007");
    EXPECT_EQ(Locale::loadHtml("A", "en"), std::nullopt);
    EXPECT_EQ(Locale::loadHtml("H", "en"), true);
    EXPECT_EQ(Locale::loadHtml("P", "en"), false);
    EXPECT_EQ(Locale::loadStringEx("X", "en"), std::nullopt);
    // An unknown language gives an empty string, whereas an unknown ID in a known language gives
    // nothing.
    EXPECT_EQ(Locale::loadStringEx("A", "it"), "");
}

TEST_F(LocaleTest, LaterFilesOverrideAndLanguagesStayApart)
{
    const auto field = make<TextField>();
    Locale::addDelayedInstance(field, "A");
    Locale::options().ignoreEmptyIDS_OnParse = true;
    list("en", "1", table(unit("A", "old") + unit("B", "kept")));
    // The empty B does not replace "kept", because empty strings are set to be ignored while
    // parsing.
    list("en", "2", table(unit("A", "new") + unit("B", "")));
    list("fr", "3", table(unit("A", "neuf")));
    Locale::setDefaultLang("en");

    Locale::loadAndMergeAllLanguageXML("en");
    Locale::loadLanguageXML("fr");
    EXPECT_EQ(field->text(), "neuf");
    // French has no B, and the English one does not stand in for it.
    EXPECT_EQ(Locale::loadString("B"), std::nullopt);
    // No table is listed for "it", so the strings of the default language are used again.
    Locale::loadLanguageXML("it");
    EXPECT_EQ(Locale::loadString("A"), "new");
    EXPECT_EQ(Locale::loadString("B"), "kept");
}

TEST_F(LocaleTest, AFailedTableIsReportedAndTriedAgain)
{
    list("en", "broken.xml", "<xliff><file>");
    Locale::loadLanguageXML("en", noteResult);
    EXPECT_TRUE(log.contains("string table broken.xml"));
    // No callback is passed here or in the third load; the one given first is still called for
    // both, which makes three results.
    Locale::loadLanguageXML("en");
    // Gives the second attempt time to finish before valid content is put in place of the broken
    // table.
    step(5);
    VornLoader::setContent("broken.xml", table(unit("A", "a")));
    Locale::loadLanguageXML("en");
    EXPECT_EQ(results, (std::vector{false, false, true}));
    EXPECT_EQ(Locale::loadString("A"), "a");
}

TEST_F(LocaleTest, ATableThatItsQueueGaveUpOnCountsAsFailed)
{
    VornLoader::setCrashOnIOError(false);
    Locale::addXMLPath("en", "missing.xml");
    Locale::loadLanguageXML("en", noteResult);
    step(5);
    Locale::loadLanguageXML("en");
    step(5);
    EXPECT_EQ(results, (std::vector{false, false}));
}

TEST_F(LocaleTest, EditsEveryListedLanguage)
{
    list("en", "1", table(unit("A", "a", "html='true'") + unit("B", "b")));
    Locale::addXMLPath("fr", "2");
    Locale::loadLanguageXML("en");

    // Returns false here, where only English has A, yet C is made in both languages. It takes over
    // the HTML flag but gets a number of its own, 001 and not 007.
    EXPECT_FALSE(Locale::duplicateID("A", "C"));
    EXPECT_EQ(Locale::loadHtml("C", "en"), true);
    EXPECT_TRUE(Locale::isIDSExist("C", "fr"));
    EXPECT_EQ(Locale::getNumID("C"), "001");
    EXPECT_FALSE(Locale::deleteID("A"));
    // Gives French the B that it lacked, so that the deletion below succeeds in both languages,
    // unlike that of A.
    Locale::fillEmptyIDS();
    EXPECT_TRUE(Locale::deleteID("B"));
    Locale::addNewLang("de");
    EXPECT_EQ(Locale::stringIDArray(), Texts{"C"});
    EXPECT_EQ(Locale::loadString("C"), "");
    Locale::resetLocale();
    EXPECT_FALSE(Locale::isIDSExist("C", "en"));
    EXPECT_EQ(Locale::languageCodeArray(), Texts{});
}

TEST_F(LocaleTest, LoadsOnlyTheDevicesLanguageOrTheFirstListed)
{
    for (const auto& [device, chosen, other] : {std::tuple("fr", "fr", "en"), {"it", "en", "fr"}}) {
        settings.device.language = device;
        restart();
        // The fixture's list outlives the restart, so the events of the first round must go before
        // the second is compared.
        events.clear();
        registerTables();
        watchedLocale()->loadFromCode({"a", "b"});
        // One "complete" for each of the two tables, then the closing event.
        EXPECT_EQ(events, (Texts{"complete", "complete", "ExtendedLocale.ALL_COMPLETE"}));
        // An ID may be given with or without its "IDS_" prefix.
        EXPECT_EQ(ExtendedLocale::loadString("a").text, chosen);
        EXPECT_EQ(ExtendedLocale::loadString("IDS_b").text, chosen);
        EXPECT_EQ(ExtendedLocale::loadString("c"), LocalisedString{});
        EXPECT_FALSE(ExtendedLocale::isIDSExist("IDS_a", other));

        ExtendedLocale::changeLanguage(other);
        // Both tables must follow the change: going from "fr" to "en" gives "enen". The configured
        // language stays the one chosen at loading.
        EXPECT_EQ(ExtendedLocale::loadString("a").text + ExtendedLocale::loadString("b").text,
                  std::string(other) + other);
        EXPECT_EQ(Config::fields().language, chosen);
    }
}

TEST_F(LocaleTest, GoesOnWithoutAMissingTable)
{
    registerTables();
    watchedLocale()->loadFromCode({"missing", "b"});
    step(5);
    // The missing table counts as complete too; otherwise the closing event would not come and
    // loading would hang on it.
    EXPECT_EQ(events, (Texts{"complete", "complete", "ExtendedLocale.ALL_COMPLETE"}));
    EXPECT_EQ(ExtendedLocale::loadString("b").text, "en");
    EXPECT_TRUE(log.contains("string table en/missing_en.xml"));
}

TEST_F(LocaleTest, AFolderKeyServesOneTable)
{
    registerTables();
    Config::set("pathShopLang", "shop/");
    runtime().assets().put("shop/en/a_en.xml", table(unit("IDS_a", "shop")));
    const auto locale = ExtendedLocale::createInstance();
    // The key applies to the first table loaded after it and is then used up, so "a" comes from
    // the shop folder and "b" from the usual place.
    locale->setLoadingTagPath("pathShopLang");
    locale->loadFromCode({"a", "b"});
    step(5);
    EXPECT_EQ(ExtendedLocale::loadString("a").text, "shop");
    EXPECT_EQ(ExtendedLocale::loadString("b").text, "en");
}

TEST_F(LocaleTest, APlacedComponentSendsItsTimelineOn)
{
    Config::fields().languages.clear();
    VornLoader::setContent("only.xml", table(unit("IDS_A", "a")));
    loadSymbols(R"(<symbol class="Preloader" frames="9"><label name="After ETF" frame="7"/>
        <clip class="ExtendedLocale" from="2" to="2"><param name="xmlNames" value="only.xml"/></clip></symbol>)");
    const auto preloader = show<MovieClip>("Preloader");
    // Four steps of plain playing would only reach frame 5, so frame 7 shows that the clip sent
    // its parent's timeline to the label.
    step(4);
    EXPECT_EQ(preloader->currentFrame(), 7);
    EXPECT_EQ(Config::fields().language, "default");
    EXPECT_EQ(ExtendedLocale::loadString("A").text, "a");
}

TEST_F(LocaleTest, ExpandsTagsAndSurvivesTheInterpretersErrors)
{
    Locale::setDefaultLang("en");
    Locale::setString("IDS_HI", "en", "Hi #name#");
    Locale::setString("IDS_BAD", "en", "#name# #bad#");
    EXPECT_EQ(ExtendedLocale::loadString("HI").text, "Hi #name#");
    // Making the interpreter is enough to put it to use; no reference needs to be kept.
    make<NameInterpreter>();
    EXPECT_EQ(ExtendedLocale::loadString("HI").text, "Hi Ada");
    EXPECT_EQ(ExtendedLocale::loadString("HI", "", false).text, "Hi #name#");
    EXPECT_EQ(ExtendedLocale::loadString("BAD").text, "#name# #bad#");
    EXPECT_TRUE(log.contains("no such tag"));
}

} // namespace
} // namespace glisk
