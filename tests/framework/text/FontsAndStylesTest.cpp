/*
 * Drives the font manager and the style sheet with packs, symbols and CSS kept in memory, and
 * judges them by text widths, log lines and returned formats. The font tests store their packs
 * first, start the manager from fonts.xml through the Boot clip and then ask for packs, with steps
 * in between because loading is spread over frames. The style tests need no manager: they parse a
 * sheet into the singleton and, where a field is involved, show the same Label symbol.
 */
#include "framework/FrameworkClasses.hpp"
#include "framework/lang/ExtendedLocale.hpp"
#include "framework/lang/Locale.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/system/Config.hpp"
#include "framework/text/ExtendedStyleSheet.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "framework/text/FontManager.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/text/TextField.hpp"
#include "support/RuntimeTest.hpp"

#include <fstream>
#include <sstream>

namespace glisk {
namespace {

class FontsAndStylesTest : public RuntimeTest
{
protected:
    void prepare() override
    {
        defineFrameworkClasses(runtime().classes());
        // Boot stops on frame 1 and its clip is given _nframe 4, so arriving on frame 4 shows that
        // the manager moved its host.
        loadSymbols(R"(
            <symbol class="Boot" frames="5"><stop frame="1"/>
              <clip class="FontManager"><param name="_nframe" value="4"/></clip></symbol>
            <symbol class="Label"><text name="text" width="100" height="30" size="12">Text</text>
              <clip name="fit" class="ExtendedTextField"><param name="_targetInstanceName" value="text"/></clip>
            </symbol>)");
    }

    // Must run before the pack is requested. For "menu_latin" it stores the raw font bytes under
    // the font's file name and a library, menu_latin.symbols, that points to them.
    static void putPack(const std::string& name, const std::string& fontFile)
    {
        std::ostringstream bytes;
        bytes << std::ifstream("/usr/share/fonts/truetype/dejavu/" + fontFile).rdbuf();
        runtime().assets().put(fontFile, bytes.str());
        runtime().assets().put(
            name + ".symbols",
            fmt::format("<library><font class='{}.Text' name='_Dosis_bold' src='{}'/></library>", name,
                        fontFile));
    }

    // Three narrow and three wide letters take equal room only in a fixed-width font. A new Label
    // is shown on each call, so the answer reflects the fonts registered by then.
    static bool labelsAreMonospaced()
    {
        const auto field = show("Label")->get<TextField>("text");
        field->setText("iii");
        const double narrow = field->textWidth();
        field->setText("WWW");
        return field->textWidth() == narrow;
    }

    // The description has to be stored before Boot appears. The listener is added after the start,
    // so loads counts only what later calls complete.
    void startManager(const std::string& description)
    {
        runtime().assets().put("fonts.xml", description);
        const auto boot = show<MovieClip>("Boot");
        step(5);
        EXPECT_EQ(boot->currentFrame(), 4);
        FontManager::getInstance()->addEventListener(FontManagerEvent::LOAD_COMPLETE,
                                                     {nullptr, [this] { ++loads; }});
    }

    int loads = 0;
};

TEST_F(FontsAndStylesTest, PacksFollowTheLanguage)
{
    putPack("menu_latin", "DejaVuSansMono.ttf");
    putPack("menu_gen", "DejaVuSerif.ttf");
    Locale::setDefaultLang("fr");
    startManager(R"(<packs><menu><files><file name="_latin" languages="en,fr"/></files>
        <fonts><font>Text</font></fonts></menu></packs>)");

    FontManager::getInstance()->addPacks({"missing", "menu"});
    step(8);
    EXPECT_EQ(loads, 1);
    // The description has no entry for this pack, so its _gen library is tried; the failure is
    // logged and does not hold back the single completion for both packs.
    EXPECT_TRUE(log.contains("missing_gen.symbols; going on"));
    EXPECT_TRUE(labelsAreMonospaced());

    VornLoader::setContent("it.xml", "<xliff/>");
    Locale::addXMLPath("it", "it.xml");
    ExtendedLocale::changeLanguage("it");
    // The change of language finishes over the following frames, hence false here and true after
    // the steps.
    EXPECT_FALSE(Locale::checkXMLStatus());
    step(5);
    EXPECT_TRUE(Locale::checkXMLStatus());
    EXPECT_TRUE(log.contains("language it not found in xml for pack menu"));
    // Italian is not in "en,fr", so menu falls back to menu_gen, whose serif font is proportional.
    EXPECT_FALSE(labelsAreMonospaced());
}

TEST_F(FontsAndStylesTest, GoesOnAfterAMalformedDescription)
{
    startManager("<packs>");
    EXPECT_TRUE(log.contains("description xml not well-formed"));
    // With no usable description there is nothing to fetch, yet completion must still be announced
    // or a waiting caller would hang.
    FontManager::getInstance()->majLoadedPacks();
    EXPECT_EQ(loads, 1);
}

TEST_F(FontsAndStylesTest, ListsTheFontsThatStylesNeed)
{
    Config::set("fontPath", "fonts/");
    Config::set("langPath", "fonts/");
    Config::fields().language = "fr";
    const auto sheet = ExtendedStyleSheet::getInstance();
    sheet->parseCSS(R"(/* x { font-family: X }
        */ a { font-family: A } a_swap { font-family: B, C } // y { font-family: Y }
        d { font-family: D } d_swap { color: red } e { color: red })");
    // X and Y sit in comments. B and C from a_swap replace A, d_swap names no font so D stays, and
    // e adds nothing. D comes first although it stands later in the sheet.
    EXPECT_EQ(sheet->getFontList(), (std::vector<std::string>{"fonts/fr/D", "fonts/fr/B", "fonts/fr/C"}));
}

TEST_F(FontsAndStylesTest, AppliesTheSwapOfTheStyleThatMatchesBest)
{
    const auto sheet = ExtendedStyleSheet::getInstance();
    sheet->parseCSS(R"(any { font-family: Dosis } any_swap { font-family: Any }
        small { font-family: Dosis; font-size: 12 } small_swap { font-family: Small; font-weight: false })");
    const auto label = show("Label");
    const auto component = label->get<ExtendedTextField>("fit");
    Config::set("textFlowMode", true);
    ExtendedTextField::setTextToSprite(*label, "Flowing");

    // The field has size 12, so both styles fit and small wins by naming the size as well; the
    // family then comes from small_swap.
    const ExtendedStyleFormat small = sheet->getStyleFormat(*component);
    EXPECT_EQ(small.fontFamily, "Small");
    EXPECT_FALSE(small.fontWeight);
    EXPECT_EQ(small.text, "Flowing");

    // Size 14 rules out small, which leaves any and its swap.
    component->target()->setTextFormat({.size = 14});
    const ExtendedStyleFormat other = sheet->getStyleFormat(*component);
    EXPECT_EQ(other.fontFamily, "Any");
    EXPECT_EQ(other.text, "Text");
}

} // namespace
} // namespace glisk
