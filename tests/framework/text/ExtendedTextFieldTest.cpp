/*
 * Tests the component that fits a text into a neighbouring text field: it looks up and interprets
 * the string, changes its capitals, shrinks or cuts it, and then aligns it in the original box.
 * place() shows a new holder with a field and the component bound to it by name, and set() sends a
 * text through the static setter, which finds the component from the holder. The tests then read
 * the field itself, comparing sizes with measurements taken on a separate field.
 */
#include "framework/text/ExtendedTextField.hpp"

#include "framework/FrameworkClasses.hpp"
#include "framework/event/ExtendedTextFieldEvent.hpp"
#include "framework/lang/ALocalisationInterpreter.hpp"
#include "framework/lang/ExtendedLocale.hpp"
#include "framework/lang/Locale.hpp"
#include "framework/system/Config.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/text/TextField.hpp"
#include "support/RuntimeTest.hpp"

namespace glisk {
namespace {

// Has to stay too wide for the 100 pixel box on one line at any size tried, yet fit into its 60
// pixels of height once wrapped.
constexpr const char* LONG_TEXT = "A sentence that is much too long for so small a box, at any size";

class NameInterpreter : public ALocalisationInterpreter
{
    std::string doInterpretText(std::string_view source, const Value&, bool) override
    {
        return text::replaceAll(source, "#name#", "Ada");
    }
};

class ExtendedTextFieldTest : public RuntimeTest
{
protected:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    void prepare() override { defineFrameworkClasses(runtime().classes()); }

    /// Shows a holder whose field is 100 x 60 at (10, 20), in size 20.
    void place(const Parameters& parameters = {}, std::string_view attributes = "")
    {
        std::string markup;
        for (const auto& [name, value] : parameters)
            markup += fmt::format("<param name='{}' value='{}'/>", name, value);
        loadSymbols(fmt::format(R"(<symbol class="Holder{}">
            <text name="text" x="10" y="20" width="100" height="60" size="20" {}>editor</text>
            <clip class="ExtendedTextField"><param name="_targetInstanceName" value="text"/>{}</clip>
            </symbol>)",
                                ++m_holders, attributes, markup));
        // The number gives each holder a symbol class of its own, so a test can place several with
        // different parameters. The members then refer to the newest one.
        holder = show(fmt::format("Holder{}", m_holders));
        field = holder->get<TextField>("text");
    }

    void set(const Value& text) { ExtendedTextField::setTextToSprite(*holder, text); }
    double size() const { return field->textFormat().size; }

    static double widthOf(std::string_view text, double size)
    {
        const auto probe = make<TextField>(0, 0, TextFormat{.size = size});
        probe->setText(text);
        // The text has a margin of 2 pixels on either side, which textWidth() leaves out.
        return probe->textWidth() + 4;
    }

    Ref<Sprite> holder;
    Ref<TextField> field;

private:
    int m_holders = 0;
};

TEST_F(ExtendedTextFieldTest, ShrinksToTheFirstSizeThatFitsAndNeverDrifts)
{
    place({}, "align='center'");
    const Rect box = field->getBounds(*holder);
    set("Backside rodeo flip");
    // Together these two say that the size is the largest that fits: it does, and one point more
    // would not.
    EXPECT_LE(widthOf(field->text(), size()), 100);
    EXPECT_GT(widthOf(field->text(), size() + 1), 100);
    // The middle of the text must be that of the box, 20 + 60 / 2 = 50; the 2 is the upper margin.
    // Across, it is 10 + 100 / 2 = 60.
    EXPECT_NEAR(field->y() + field->textHeight() / 2 + 2, 50, 1e-6);
    EXPECT_NEAR(field->getBounds(*holder).center().x, 60, 1e-6);

    set(42);
    EXPECT_EQ(field->text(), "42");
    // A short text gets back the full size and the exact box, so fitting must start from the
    // original values and not from the last result.
    EXPECT_EQ(size(), 20);
    EXPECT_EQ(field->getBounds(*holder), box);
}

TEST_F(ExtendedTextFieldTest, AMovedFieldKeepsTheHeightOfItsBoxWhateverItsScale)
{
    for (const auto& [align, share] : {std::pair{"CENTER", 0.5}, {"BOTTOM", 1.0}}) {
        place({{"verticalAlign", align}}, "scaleY='2'");
        set("Backside rodeo flip");
        // A text that had not shrunk would leave too little room to show the alignment.
        ASSERT_LT(size(), 20);
        const double textHeight = 2 * (field->textHeight() + 4);
        // The box is 60 * 2 = 120 high in the holder. A text 60 high there would be at 20 + 60 *
        // 0.5 = 50 when centred and at 80 at the bottom.
        EXPECT_NEAR(field->y(), 20 + (120 - textHeight) * share, 1e-6) << align;
        EXPECT_DOUBLE_EQ(field->boxHeight(), 60) << align;
        EXPECT_EQ(field->autoSize(), AutoSize::None) << align;
    }
}

TEST_F(ExtendedTextFieldTest, CutsBelowTheMinimumSize)
{
    std::string prefix;
    while (widthOf(prefix, 20) <= 100)
        prefix += LONG_TEXT[prefix.size()];
    // Drops the character that made the text too wide and three more, whose place the dots take.
    prefix.resize(prefix.size() - 4);

    // Three ways to the same cut: a text too long for any size, a minimum size of 18, and a field
    // set to be cut. Both texts begin alike, so one prefix serves for them.
    for (const auto& [parameters, text] : {std::pair<Parameters, std::string>({}, LONG_TEXT),
                                           {{{"localMinimalFontSize", "18"}}, "A sentence that is"},
                                           {{{"troncated", "true"}}, "A sentence that is"}}) {
        place(parameters);
        set(text);
        EXPECT_EQ(field->text(), prefix + "...");
        // A text that is cut goes back to the original size instead of keeping the smallest one
        // tried.
        EXPECT_EQ(size(), 20);
    }
    Config::set("RightToLeftLanguage", true);
    // Refreshing fits the full text again under the new setting, which puts the dots in front; it
    // does not work on the text already cut.
    ExtendedTextField::refreshTextField(stage());
    EXPECT_EQ(field->text(), "..." + prefix);
}

TEST_F(ExtendedTextFieldTest, MarksWhatItMayNotCut)
{
    for (const bool debug : {false, true}) {
        Config::fields().debug = debug;
        // HTML text is marked instead of cut, and in debug mode plain text is as well, so both
        // rounds expect the same red marker.
        place({{"html", debug ? "false" : "true"}});
        set(LONG_TEXT);
        EXPECT_EQ(field->text(), "** too long **");
        EXPECT_EQ(field->textFormat().color, 0xFF0000u);
        set("Fits");
        EXPECT_EQ(field->textFormat().color, 0u);
    }
}

TEST_F(ExtendedTextFieldTest, FitsWrappedTextByWidestWordThenHeight)
{
    place({{"verticalAlign", "BOTTOM"}}, "wrap='true'");
    set("Bestenlistenplatz");
    // The word must not be broken while a smaller size still lets it fit on one line.
    EXPECT_EQ(field->numLines(), 1);
    EXPECT_GT(widthOf(field->text(), size() + 1), 100);
    // The lower edge of the text, margins included, is that of the box: 20 + 60 = 80.
    EXPECT_NEAR(field->y() + field->textHeight() + 4, 80, 1e-6);

    set(LONG_TEXT);
    EXPECT_EQ(field->text(), LONG_TEXT);
    EXPECT_LE(field->textHeight() + 4, 60);

    // A word too wide for any size is broken over lines, one point below the minimum.
    place({{"localMinimalFontSize", "16"}}, "wrap='true'");
    set("mmmmmmmmmm");
    EXPECT_EQ(field->text(), "mmmmmmmmmm");
    EXPECT_EQ(size(), 15);
}

TEST_F(ExtendedTextFieldTest, ShowsItsStringWithCapitalsAndMarkup)
{
    ExtendedLocale::createInstance();
    Locale::setDefaultLang("en");
    Locale::setString("IDS_A", "en", "été #name#");
    Locale::setString("IDS_B", "en", "<b>a</b>&amp;b", true);
    make<NameInterpreter>();

    // Tags are expanded before the capitals are made, as "#NAME#" would no longer be recognised.
    // Capitals change the text but not the markup around it, so "&amp;" still reads as "&". An ID
    // that is not found leaves the field's own text.
    const std::pair<Parameters, std::string> cases[] = {
        {{{"stringID", "A"}, {"caps", "true"}}, "ÉTÉ ADA"},
        {{{"stringID", "IDS_A"}, {"firstCap", "true"}}, "Été Ada"},
        {{{"stringID", "B"}, {"caps", "true"}}, "A&B"},
        {{{"stringID", "ABSENT"}}, "editor"},
    };
    for (const auto& [parameters, shown] : cases) {
        place(parameters);
        EXPECT_EQ(field->text(), shown);
    }
}

TEST_F(ExtendedTextFieldTest, ALiteralTextIsFittedButNotInterpreted)
{
    make<NameInterpreter>();
    place({{"html", "true"}});
    ExtendedTextField::setLiteralTextToSprite(*holder, "<b>#name#</b>");
    // The refresh must remember that the text is literal, or it would now be interpreted and shown
    // as "Ada".
    ExtendedTextField::refreshTextField(stage());
    EXPECT_EQ(field->text(), "<b>#name#</b>");
    EXPECT_LT(size(), 20);
    set("<b>#name#</b>");
    EXPECT_EQ(field->text(), "Ada");
}

TEST_F(ExtendedTextFieldTest, SettersSkipRepeatsAndBearMissingThings)
{
    place();
    int updates = 0;
    field->addEventListener(ExtendedTextFieldEvent::UPDATE, {nullptr, [&] { ++updates; }});
    set("Same");
    // The same text in another type counts as a repeat and sends no second update.
    ExtendedTextField::setTextToSprite(*holder, LocalisedString{"Same"});
    EXPECT_EQ(updates, 1);
    set(Value());
    EXPECT_EQ(field->text(), "");

    ExtendedTextField::setTextToSprite(*holder, "Lost", "other");
    EXPECT_TRUE(log.contains("no text field \"other\""));
    const auto bare = make<Sprite>();
    ExtendedTextField::setTextToSprite(*bare, "Flowing");
    // A sprite without the component keeps the text until it is taken from there.
    EXPECT_EQ(ExtendedTextField::takeFlowTxt(*bare), "Flowing");
}

TEST_F(ExtendedTextFieldTest, EndsOffTheStageUnlessDestroyedManually)
{
    for (const bool manual : {false, true}) {
        // Capitals show whether the component is still at work: without it, the setter writes the
        // text to the field unchanged.
        place({{"destroyManual", manual ? "true" : "false"}, {"caps", "true"}});
        holder->removeFromParent();
        // Coming back to the stage does not revive a component that ended when its holder left.
        stage().addChild(holder);
        set("a");
        EXPECT_EQ(field->text(), manual ? "A" : "a");
        // Ends the manual one too, so "b" stays small in both rounds.
        ExtendedTextField::recursiveDestroy(stage());
        set("b");
        EXPECT_EQ(field->text(), "b");
    }
}

TEST_F(ExtendedTextFieldTest, WarnsOfFieldsThatItCannotServe)
{
    // Several lines without wrapping cannot be fitted, so the size stays at 20 and the log names
    // the field.
    place({}, "multiline='true'");
    set(LONG_TEXT);
    EXPECT_EQ(size(), 20);
    EXPECT_TRUE(log.contains("** ExtendedTextField Error **\nLa cible (text)"));
    place({}, "input='true'");
    EXPECT_TRUE(log.contains("réaffectée à 'TOP'"));
    EXPECT_TRUE(holder->mouseChildren());

    Config::fields().dev = true;
    // In dev mode, updating a component that has no target throws.
    EXPECT_THROW(make<ExtendedTextField>()->update(), Error);
}

TEST_F(ExtendedTextFieldTest, SwapsFontsAsConfigured)
{
    Config::set("swapFonts", Value::list({"Other", "Dosis"}));
    // The list names the fonts to replace; a single string is accepted as the replacement.
    Config::set("newFonts", "DejaVu Sans");
    place({}, "scale='2'");
    EXPECT_EQ(field->textFormat().font, "DejaVu Sans");
    // The target's scale of 2 is taken back to 1, and the log tells of the change.
    EXPECT_DOUBLE_EQ(field->scaleX(), 1);
    EXPECT_TRUE(log.contains("a subi des transformations"));
}

} // namespace
} // namespace glisk
