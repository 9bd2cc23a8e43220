/*
 * Fits a field's text into the box recorded in datas. update() decides which text is the source,
 * and fit() restores the field, shows that source and then either cuts it or shrinks it point by
 * point. A wrapping field is measured by height and other fields by width. If shrinking passes the
 * minimum size, checkSize() puts a cut text or a red notice in its place and the final alignment
 * is skipped; otherwise place() aligns the result within the box.
 */
#include "framework/system/Config.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "framework/text/ExtendedTextFormat.hpp"
#include "runtime/core/Text.hpp"

#include <fmt/core.h>

namespace glisk {
namespace {

constexpr std::string_view TOO_LONG = "** too long **";
constexpr std::uint32_t TOO_LONG_COLOR = 0xFF0000;
/// The character that overflows, and room for the three dots.
constexpr std::size_t CUT_CHARACTERS = 4;

// The field grows away from its aligned edge, or from the middle for centred text; any other
// alignment grows to the right.
AutoSize autoSizeFor(const TextFormat& format)
{
    return format.align == TextAlign::Center  ? AutoSize::Center
           : format.align == TextAlign::Right ? AutoSize::Right
                                              : AutoSize::Left;
}

bool wraps(const TextField& field)
{
    return field.multiline() && field.wordWrap();
}

/// The side along which a field grows with its text, and the room for it.
double extentOf(const TextField& field)
{
    return wraps(field) ? ExtendedTextFormat::heightOf(field) : ExtendedTextFormat::widthOf(field);
}

double roomFor(const TextField& field, const ExtendedTextFormat& box)
{
    return wraps(field) ? box.height : box.width;
}

/// Blanks part words, and so does a "\n" that was left as two characters.
std::string oneWordALine(std::string_view text)
{
    // Each separator gives its own line break. Empty lines between words do no harm, since only
    // the width is measured.
    constexpr std::string_view SEPARATORS = " \t\r\n\f\v\\";
    std::string lines;
    bool inEscape = false;
    for (const char character : text) {
        if (inEscape && character == 'n')
            continue;
        inEscape = character == '\\';
        lines += SEPARATORS.find(character) == std::string_view::npos ? character : '\n';
    }
    return lines;
}

} // namespace

void ExtendedTextField::update(const Event*)
{
    if (!m_target)
        return warnNoTarget();
    // Not started yet, or in text-flow mode: there is no box to fit into.
    if (!datas)
        return;
    // A text that is still as the last fit left it is fitted again from its source, uncut and with its
    // markup.
    if (m_fitted != m_target->text())
        m_source = m_target->text();
    fit();
    // If "Hello world" was cut to "Hello...", the next update finds that same text and fits "Hello
    // world" again.
    m_fitted = m_target->text();
}

void ExtendedTextField::fit()
{
    TextField& field = *m_target;
    // The last fit may have moved or resized the field, so every fit begins from the recorded
    // state.
    datas->restore(field);
    showSource();
    if (field.multiline() && !field.wordWrap()) {
        return warning(fmt::format("La cible ({}) est un champ texte multiligne sans retour à la ligne, le "
                                   "redimensionnement est ignoré",
                                   field.name()),
                       true);
    }
    if (troncated && showsMarkup()) {
        warning(
            fmt::format("La cible ({}) est un champ texte en mode html, son texte ne peut pas être tronqué",
                        field.name()));
    }

    TextFormat format = datas->format;
    const bool cut = troncated && !showsMarkup();
    if (cut)
        askTroncateText();
    // After a failed shrink checkSize() has already arranged the field, so place() must not touch
    // it.
    if (cut || shrinkToFit(format))
        place(format, cut);
}

void ExtendedTextField::showSource()
{
    std::string shown = caps ? text::upper(m_source) : m_source;
    // With caps on, the first letter is already a capital, so there is nothing to warn about.
    if (firstCap && !caps && showsMarkup()) {
        warning(
            fmt::format("La cible ({}) est un champ texte en mode html, la première majuscule est ignorée",
                        m_target->name()));
    } else if (firstCap) {
        shown = text::upper(text::substring(shown, 0, 1)) + text::substring(shown, 1);
    }
    if (showsMarkup())
        m_target->setHtmlText(shown);
    else
        m_target->setText(shown);
}

// Answers whether it found a smaller size that is allowed. `format` is left one point below the minimum
// when even that was too wide.
bool ExtendedTextField::shrinkToWidestWord(TextFormat& format) const
{
    // Measures on a separate field, so the real one keeps its format until the caller applies the
    // new size. The horizontal scale is copied to make the widths comparable.
    const auto words = make<TextField>(0, 0, format);
    words->setText(oneWordALine(m_target->text()));
    words->setScaleX(m_target->scaleX());
    words->setAutoSize(AutoSize::Left);

    bool shrunk = false;
    while (ExtendedTextFormat::widthOf(*words) > datas->width) {
        --format.size;
        if (isBelowMinimum(format))
            break;
        words->setTextFormat(format);
        shrunk = true;
    }
    return shrunk;
}

// Answers false when the text had to give way to a stand-in.
bool ExtendedTextField::shrinkToFit(TextFormat& format)
{
    TextField& field = *m_target;
    const bool shrunkForWords = wraps(field) && shrinkToWidestWord(format);
    field.setAutoSize(autoSizeFor(format));
    // With a box 100 wide and text of 110 at 12 points, 102 at 11 and 94 at 10, the loop ends at
    // 10.
    while (extentOf(field) > roomFor(field, *datas)) {
        --format.size;
        if (checkSize(format))
            return false;
        field.setTextFormat(format);
    }
    // If the height never overflowed, the loop has not applied the size found for the widest word.
    if (shrunkForWords)
        field.setTextFormat(format);
    return true;
}

void ExtendedTextField::place(const TextFormat& format, bool cut)
{
    TextField& field = *m_target;
    if (verticalAlign != "TOP") {
        field.setAutoSize(autoSizeFor(format));
        // A single line moves only if it was shrunk; at its original size it stays where it was
        // placed.
        const bool moves = field.multiline() ? !cut : format.size != datas->format.size;
        // Auto-size is on here, so this is the text's height. In a box of 40, text of 30 leaves
        // 10: "CENTER" moves it down by 5, "BOTTOM" by 10.
        const double spare = datas->height - ExtendedTextFormat::heightOf(field);
        if (moves && spare > 0)
            field.setY(datas->y + (verticalAlign == "CENTER" ? spare / 2 : spare));
        // With auto-size on, the field would take its height from its text again.
        field.setAutoSize(AutoSize::None);
        datas->restoreHeight(field);
    }
    field.setAutoSize(datas->autoSize);
    if (!field.multiline() && ExtendedTextFormat::widthOf(field) < datas->width)
        datas->restoreWidth(field);
    // Shares out the difference in width: a field 120 wide in a box of 100 with a share of one
    // half moves 10 to the left.
    field.setX(datas->x + (datas->width - ExtendedTextFormat::widthOf(field)) * alignmentShare(format.align));
}

bool ExtendedTextField::isBelowMinimum(const TextFormat& format) const
{
    // A component's own minimum replaces the shared one, even if lower. The floor of 1 guarantees
    // that the shrinking loops end.
    return format.size < std::max(1, localMinimalFontSize != 0 ? localMinimalFontSize : minimalFontSize());
}

bool ExtendedTextField::checkSize(const TextFormat& format)
{
    if (!isBelowMinimum(format))
        return false;
    datas->restore(*m_target);
    // Markup is not cut, so it gets the notice even without `debug`.
    if (Config::fields().debug || showsMarkup()) {
        TextFormat alarm = datas->format;
        alarm.color = TOO_LONG_COLOR;
        m_target->setText(TOO_LONG);
        m_target->setTextFormat(alarm);
    } else {
        askTroncateText();
        datas->restore(*m_target);
    }
    return true;
}

void ExtendedTextField::askTroncateText(double limit)
{
    TextField& field = *m_target;
    if (limit == 0)
        limit = roomFor(field, *datas);
    const AutoSize keptMode = field.autoSize();
    const std::string whole = field.text();
    // Measured at the original size with auto-size on, so that the extent follows each trial text.
    field.setTextFormat(datas->format);
    field.setAutoSize(AutoSize::Left);

    if (extentOf(field) > limit) {
        // Bisects for the shortest prefix that overflows.
        std::size_t fits = 0;
        std::size_t overflows = text::length(whole);
        // The prefix of length `overflows` is too long, the one of length `fits` is not. For 10
        // characters of which 6 fit, the trials are 5, 7 and 6, leaving `overflows` at 7;
        // setTextEtc() then keeps 3 and adds the dots.
        while (fits + 1 < overflows) {
            const std::size_t middle = (fits + overflows) / 2;
            field.setText(text::substring(whole, 0, middle));
            (extentOf(field) > limit ? overflows : fits) = middle;
        }
        // Zero means that the text was empty, so there is nothing to cut.
        if (overflows > 0)
            setTextEtc(text::substring(whole, 0, overflows));
    }
    field.setAutoSize(keptMode);
}

void ExtendedTextField::setTextEtc(std::string_view prefix)
{
    const std::size_t length = text::length(prefix);
    // The minimum keeps the unsigned subtraction from wrapping: a prefix of 3 characters leaves
    // just the dots.
    const std::string kept = text::substring(prefix, 0, length - std::min(length, CUT_CHARACTERS));
    m_target->setText(Config::get("RightToLeftLanguage").toBool() ? "..." + kept : kept + "...");
    m_target->setTextFormat(datas->format);
}

} // namespace glisk
