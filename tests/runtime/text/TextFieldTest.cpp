/*
 * Checks text fields by what they measure, by the pixels they paint and by how they react to
 * input, and also covers the markup and style sheet parsers that feed them. Most cases build a
 * field with field(), then read its metrics or draw it into a bitmap with picture(). The editing
 * cases put the field on the stage and focus it, because keys and typed text are sent to the
 * runtime's input and not to the field itself. One case paints shared drawings on several threads
 * while the main thread lays out new text.
 */
#include "runtime/text/TextField.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/graphics/BitmapData.hpp"
#include "runtime/graphics/Drawing.hpp"
#include "runtime/graphics/Surface.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/text/Fonts.hpp"
#include "runtime/text/RichText.hpp"
#include "runtime/text/StyleSheet.hpp"
#include "support/RuntimeTest.hpp"

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace glisk {
namespace {

class TextFieldTest : public RuntimeTest
{
protected:
    static Ref<TextField> field(std::string_view text, TextFormat format = {.size = 20})
    {
        auto made = make<TextField>(200, 60, std::move(format));
        made->setText(text);
        return made;
    }

    static Ref<BitmapData> picture(const TextField& shown, double scale = 1)
    {
        auto pixels = make<BitmapData>(900, 300, true, 0);
        pixels->draw(shown, Matrix::scaling(scale, scale));
        return pixels;
    }

    static int count(const BitmapData& pixels, std::uint32_t argb)
    {
        // Scanning from the origin to the far edges of the visible bounds covers every painted
        // pixel without reading the empty rest of the bitmap.
        const Rect box = pixels.visibleBounds();
        int found = 0;
        for (int y = 0; y < box.bottom(); ++y) {
            for (int x = 0; x < box.right(); ++x)
                found += pixels.getPixel32(x, y) == argb;
        }
        return found;
    }

    Ref<TextField> focusedInput(std::string_view text)
    {
        auto input = field(text);
        input->setInput(true);
        // The listener captures the fixture, so `changes` adds up the CHANGE events of the whole
        // test.
        input->addEventListener(Event::CHANGE, {nullptr, [this] { ++changes; }});
        stage().addChild(input);
        stage().setFocus(input);
        return input;
    }

    static void press(std::initializer_list<int> keys)
    {
        for (const int key : keys)
            runtime().input().keyDown(key);
    }

    int changes = 0;
};

TEST_F(TextFieldTest, PicksEachWeightOfDosis)
{
    const auto inkOf = [](TextFormat format) {
        // Only fully opaque black counts, not the smoothed edges; drawing at three times the size
        // makes that count a finer measure of weight.
        return count(*picture(*field("Glisk", format), 3), 0xFF000000);
    };
    // No weight is named here, and the comparison below shows that the default is bold.
    const int bold = inkOf({.size = 30});
    EXPECT_LT(inkOf({.size = 30, .bold = false}), bold * 0.9);
    EXPECT_GT(inkOf({.size = 30, .boldWeight = 800}), bold * 1.05);
    EXPECT_NEAR(field("Glisk", {.size = 100})->textHeight(), 127, 1);
}

TEST_F(TextFieldTest, FallsBackForLettersThatDosisLacks)
{
    const double before = field("abc")->textWidth();
    const double cyrillic = field("Жук")->textWidth();
    EXPECT_NEAR(cyrillic, field("Жук", {.font = "DejaVu Sans", .size = 20})->textWidth(), 0.01);
    EXPECT_NE(field("Ж")->textWidth(), field("к")->textWidth());
    // The Latin width was measured before the Cyrillic text was laid out; measuring again
    // afterwards shows that the fallback has not changed the main font.
    EXPECT_NEAR(field("abcabc")->textWidth(), 2 * before, 0.5);
}

TEST_F(TextFieldTest, LooksTheSameAtEveryScale)
{
    const auto text = field("Will it illustrate, little Willi?", {.size = 11});
    const Rect small = picture(*text)->visibleBounds();
    EXPECT_NEAR(picture(*text, 4)->visibleBounds().right() / 4, small.right(), 1);
    // The ink begins one margin in from the left, so its right edge is the text's width plus that
    // margin.
    EXPECT_NEAR(small.right(), text->textWidth() + TextField::MARGIN, 2);
}

TEST_F(TextFieldTest, AutoSizeKeepsItsEdge)
{
    for (const auto& [mode, share] :
         {std::pair(AutoSize::Left, 0.0), {AutoSize::Center, 0.5}, {AutoSize::Right, 1.0}}) {
        const auto text = field("Go");
        text->setAutoSize(mode);
        text->setText("Go on");
        EXPECT_DOUBLE_EQ(text->width(), text->textWidth() + 4);
        EXPECT_DOUBLE_EQ(text->height(), text->textHeight() + 4);
        // The box starts at x 0 and is 200 wide. The edge that must stay put is therefore 0 for
        // Left, the middle at 100 for Center and 200 for Right, however wide the new text is.
        EXPECT_NEAR(text->x() + text->width() * share, 200 * share, 1e-9);
    }
}

TEST_F(TextFieldTest, WrapsWordsAndBreaksThoseThatAreTooLong)
{
    const auto text = field("one two three", {.size = 20, .leading = 5});
    const double line = text->textHeight();
    text->setWordWrap(true);
    text->setWidth(55);
    EXPECT_EQ(text->numLines(), 3);
    // Leading lies between lines and not after the last: three lines have two gaps of 5, and the
    // single line measured above has none.
    EXPECT_NEAR(text->textHeight(), 3 * line + 2 * 5, 0.01);
    text->setText("Donaudampfschiff");
    EXPECT_GT(text->numLines(), 1);
    // A box 55 wide leaves 51 for text, as the width includes 4 beyond the text. A single word
    // that is wider must be split inside.
    EXPECT_LE(text->textWidth(), 51);
}

TEST_F(TextFieldTest, AlignsInItsBoxAndPaintsOutlineShadowAndSpans)
{
    for (const bool wrap : {false, true}) {
        const auto centred = field("HOH", {.size = 20, .align = TextAlign::Center});
        centred->setWordWrap(wrap);
        EXPECT_NEAR(picture(*centred)->visibleBounds().center().x, 100, 1);
    }
    const auto text = field(
        "",
        {.size = 40, .outlineWidth = 3, .outlineColor = 0x00FF00, .shadowArgb = 0xFF0000FF, .shadowY = 4});
    text->setHtmlText("H<font color='#FF0000'>H</font>");
    const auto pixels = picture(*text);
    // Black is the default text colour, red comes from the markup, green from the outline and
    // opaque blue from the shadow. Outline and text colours are given without alpha, the shadow's
    // with it.
    for (const std::uint32_t color : {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF})
        EXPECT_GT(count(*pixels, color), 20) << std::hex << color;
}

TEST_F(TextFieldTest, AnOutlineFillsSmallCounters)
{
    const auto pixels = picture(*field("o", {.size = 20, .boldWeight = 800, .outlineWidth = 3}), 4);
    // Trimming 20 pixels from every side of the letter, drawn at four times its size, leaves the
    // region around its counter. The assertion guards against a loop over nothing, which would
    // pass.
    const Rect middle = pixels->visibleBounds().inflated(-20, -20);
    ASSERT_FALSE(middle.isEmpty());
    int holes = 0;
    for (int y = toInt(middle.y); y < middle.bottom(); ++y) {
        // A pixel less than about half opaque counts as a hole.
        for (int x = toInt(middle.x); x < middle.right(); ++x)
            holes += pixels->getPixel32(x, y) >> 24 < 0x80;
    }
    EXPECT_EQ(holes, 0);
}

TEST_F(TextFieldTest, KeepsItsDrawingUntilItChangesAndSharesItWithEqualFields)
{
    const auto text = field("Play");
    const auto drawing = text->drawing();
    const auto revision = text->revision();
    text->setText("Play");
    // Setting the text it already has must not count as a change, or the field would be drawn anew
    // for nothing.
    EXPECT_EQ(text->revision(), revision);
    // This compares the drawings themselves and not their contents: a second field with equal text
    // and format hands out the same one.
    EXPECT_EQ(field("Play")->drawing(), drawing);
    text->setTextFormat({.size = 20, .color = 1});
    EXPECT_NE(text->drawing(), drawing);
    EXPECT_NE(text->revision(), revision);
}

TEST_F(TextFieldTest, BearsMalformedAndHugeTexts)
{
    // The byte 0xFF can't occur in UTF-8, so it is replaced by U+FFFD while the valid part stays.
    EXPECT_EQ(field("a\xFF")->text(), "a\uFFFD");
    const auto huge = field(std::string(100000, 'W'));
    EXPECT_GT(huge->textWidth(), 10000);
    // The bitmap is 900 wide, so the limit of 200 comes from the field's own box, which clips the
    // text.
    EXPECT_LE(picture(*huge)->visibleBounds().right(), 200);
}

TEST_F(TextFieldTest, EditsByCharacterWithinItsLimit)
{
    const auto input = focusedInput("é");
    input->setMaxChars(4);
    runtime().input().type("à\nü€xyz");
    // The limit counts characters and not bytes: é, à, ü and € make four, though they take nine
    // bytes. The line break is dropped without using up a place, and xyz no longer fits.
    EXPECT_EQ(input->text(), "éàü€");
    runtime().input().type("x");
    press({KeyboardEvent::DELETE, KeyboardEvent::ENTER});
    // The typed run counts as one change. The x that no longer fits, DELETE at the end of the text
    // and ENTER add none.
    EXPECT_EQ(changes, 1);

    // From the end of éàü€, LEFT and BACKSPACE remove ü; HOME and BACKSPACE do nothing; RIGHT and
    // DELETE remove à. That leaves é€, and END puts the caret behind it. The two removals and the
    // typed mark raise the changes from 1 to 4.
    press({KeyboardEvent::LEFT, KeyboardEvent::BACKSPACE, KeyboardEvent::HOME, KeyboardEvent::BACKSPACE,
           KeyboardEvent::RIGHT, KeyboardEvent::DELETE, KeyboardEvent::END});
    runtime().input().type("!");
    EXPECT_EQ(input->text(), "é€!");
    EXPECT_EQ(changes, 4);

    // A click at the left edge puts the caret before the first character.
    runtime().input().click({1, 15});
    runtime().input().type("<");
    EXPECT_EQ(input->text(), "<é€!");
}

TEST_F(TextFieldTest, TheCaretBlinksAndStaysInView)
{
    const auto input = focusedInput("");
    EXPECT_FALSE(picture(*input)->visibleBounds().isEmpty());
    // The field is empty, so whatever is visible must be the caret; after 15 steps it is in the
    // dark half of its blink.
    step(15);
    EXPECT_TRUE(picture(*input)->visibleBounds().isEmpty());

    runtime().input().type(std::string(200, ' '));
    // Spaces leave no ink, so the visible bounds are the caret's alone. The text is far wider than
    // the box, yet the caret stays by the right edge at 200, and typing has made it visible again.
    EXPECT_NEAR(picture(*input)->visibleBounds().x, 198, 2);
    stage().setFocus(nullptr);
    EXPECT_TRUE(picture(*input)->visibleBounds().isEmpty());
}

TEST_F(TextFieldTest, UsesARegisteredFont)
{
    std::ostringstream bytes;
    bytes << std::ifstream("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf").rdbuf();
    const TextFormat mono{.font = "_Mono", .size = 20};
    // The name is not registered yet, so a font with letters of differing widths stands in; equal
    // widths below then prove that the registered one is used.
    EXPECT_NE(field("iii", mono)->textWidth(), field("WWW", mono)->textWidth());

    Fonts& fonts = runtime().state<Fonts>();
    fonts.registerFont("_Mono", bytes.str());
    EXPECT_EQ(field("iii", mono)->textWidth(), field("WWW", mono)->textWidth());
    EXPECT_THROW(fonts.registerFont("_Bad", "not a font"), Error);
    EXPECT_FALSE(fonts.isRegistered("_Bad"));
}

TEST_F(TextFieldTest, IsDrawnOnManyThreadsAsOnOneWhileOthersAreLaidOut)
{
    // Outlined and shadowed, as a trick's name is.
    const TextFormat look{
        .size = 24, .outlineWidth = 3, .outlineColor = 0x203040, .shadowArgb = 0x80000000, .shadowY = 3};
    const auto pixelsOf = [](const Drawing& drawing) {
        // A field of 200 by 60 at 1.5 times its size takes 300 by 90, which fits this surface.
        Surface pixels(350, 100);
        pixels.draw(drawing, Matrix::scaling(1.5, 1.5), pixels.box());
        return pixels;
    };
    const auto same = [](const Surface& one, const Surface& other) {
        // Both surfaces come from pixelsOf() and so have the same size; rows of unequal length
        // could not be compared this way.
        for (int y = 0; y < one.height(); ++y) {
            if (!std::equal(one.row(y), one.row(y) + one.width(), other.row(y)))
                return false;
        }
        return true;
    };
    // Both lists are filled before a thread starts and are only read afterwards, so they need no
    // lock.
    std::vector<Ref<const Drawing>> drawings;
    std::vector<Surface> alone;
    for (const char* text : {"Tailgrab", "Level cleared!", "135280"}) {
        drawings.push_back(field(text, look)->drawing());
        alone.push_back(pixelsOf(*drawings.back()));
    }

    std::atomic<int> differences = 0;
    std::vector<std::thread> painters;
    for (int thread = 0; thread < 3; ++thread) {
        // All at once on the same layout, whose lines Pango counts references to as it reads them.
        painters.emplace_back([&] {
            for (int round = 0; round < 60; ++round) {
                // With three drawings and 60 rounds, each thread paints every drawing 20 times.
                const std::size_t which = round % drawings.size();
                differences += !same(pixelsOf(*drawings[which]), alone[which]);
            }
        });
    }
    // Letters that the main font lacks load another font meanwhile.
    for (int round = 0; round < 20; ++round) {
        // The number makes each text new, so it must be laid out and can't share the drawing of an
        // equal field.
        const auto text = field("Жук " + std::to_string(round), look);
        EXPECT_EQ(text->numLines(), 1);
    }
    // Joining comes before the result is read, and before the locals that the threads hold by
    // reference go away.
    for (std::thread& painter : painters)
        painter.join();
    EXPECT_EQ(differences, 0);
}

TEST(RichText, ReadsMarkupLeniently)
{
    // In turn: paragraphs and breaks become single line breaks; entities are read in either case,
    // by decimal or by hex number; what is no valid tag or entity stays as written; unknown tags
    // and stray closing tags vanish.
    const std::pair<const char*, const char*> cases[] = {
        {"<P ALIGN='CENTER'>a</P><p>b<BR/>c</p>", "a\nb\nc"},
        {"&lt;b&gt; &AMP; &#233;&#x20AC;", "<b> & é€"},
        {"1 < 2 & 3 > 2 &#0; &nope; <b", "1 < 2 & 3 > 2 &#0; &nope; <b"},
        {"</b><blink>a</i></>", "a"},
    };
    for (const auto& [markup, plain] : cases)
        EXPECT_EQ(RichText::fromMarkup(markup).text, plain);

    // In "abcd", b is bold and c also has the font's colour and size. The closing b tag ends the
    // font inside it as well, so d has no span.
    const std::vector<TextSpan> spans = {{1, 2, {.bold = true}},
                                         {2, 3, {.bold = true, .color = 0xFF, .size = 9}}};
    EXPECT_EQ(RichText::fromMarkup("a<b>b<font size=\"9\" color='#0000FF'>c</b>d").spans, spans);
}

TEST(StyleSheet, MergesBlocksIntoCamelCaseProperties)
{
    StyleSheet sheet;
    sheet.parseCSS(".Title, p { font-family: \"A\"; font-size: 12 } p{font-size:14;junk} q { color: red");
    // Names are lowercased, and lookup ignores case. For p the later block replaces size 12 with
    // 14 and keeps the family; junk without a colon is skipped, and the unclosed q block leaves no
    // style.
    EXPECT_EQ(sheet.styleNames(), (std::vector<std::string>{".title", "p"}));
    EXPECT_EQ(sheet.getStyle("P"), Value::map({{"fontFamily", "A"}, {"fontSize", "14"}}));
}

} // namespace
} // namespace glisk
