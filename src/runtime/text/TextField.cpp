/*
 * Keeps a text field's content, format and box, and builds the layout and the drawing only when
 * they are asked for. Both are caches in the state, which const methods may fill. Setters that
 * affect the picture store the new value first and then call textChanged() if the lines must be
 * laid out again, or lookChanged() if they need not be. With automatic sizing, lookChanged() also
 * fits the box to the text.
 */
#include "runtime/text/TextField.hpp"

#include "runtime/text/TextDrawing.hpp"
#include "runtime/text/TextFieldState.hpp"

#include <algorithm>
#include <utility>

namespace glisk {

Point TextField::State::originOf(const TextLayout& lines) const
{
    const double spare = wordWrap ? 0 : std::max(0.0, width - insets() - lines.width());
    return {insetLeft() + spare * alignmentShare(content.align.value_or(format.align)) - scroll.x,
            MARGIN - scroll.y};
}

TextField::TextField(double width, double height, TextFormat format)
    : m_state(std::make_unique<State>(State{.width = width, .height = height, .format = std::move(format)}))
{}

// Defined here because the header only declares State, and the unique_ptr needs the whole type to
// delete it.
TextField::~TextField() = default;

const std::string& TextField::text() const
{
    return m_state->content.text;
}

void TextField::setText(std::string_view text)
{
    // After markup, even the same characters must be set again, to drop their styles.
    if (!m_state->markup && text == this->text())
        return;
    m_state->content = RichText::plain(text);
    m_state->markup.reset();
    // Must precede textChanged(), which hands the caret's offset on when the field has the focus.
    m_state->caret = this->text().size();
    textChanged();
}

std::string TextField::htmlText() const
{
    // Gives back the markup just as it was set; plain text is escaped, so that setting the answer
    // again shows the same characters.
    return m_state->markup ? *m_state->markup : escapeMarkup(text());
}

void TextField::setHtmlText(std::string_view markup)
{
    if (m_state->markup == markup)
        return;
    m_state->markup = std::string(markup);
    m_state->content = RichText::fromMarkup(*m_state->markup);
    m_state->caret = text().size();
    textChanged();
}

const TextFormat& TextField::textFormat() const
{
    return m_state->format;
}

void TextField::setTextFormat(const TextFormat& format)
{
    if (format == m_state->format)
        return;
    m_state->format = format;
    textChanged();
}

AutoSize TextField::autoSize() const
{
    return m_state->autoSize;
}

void TextField::setAutoSize(AutoSize mode)
{
    if (std::exchange(m_state->autoSize, mode) != mode)
        lookChanged();
}

bool TextField::multiline() const
{
    return m_state->multiline;
}

void TextField::setMultiline(bool multiline)
{
    m_state->multiline = multiline;
}

bool TextField::wordWrap() const
{
    return m_state->wordWrap;
}

void TextField::setWordWrap(bool wrap)
{
    if (std::exchange(m_state->wordWrap, wrap) != wrap)
        textChanged();
}

bool TextField::border() const
{
    return m_state->border;
}

void TextField::setBorder(bool border)
{
    if (std::exchange(m_state->border, border) != border)
        lookChanged();
}

bool TextField::embedFonts() const
{
    return m_state->embedFonts;
}

void TextField::setEmbedFonts(bool embed)
{
    m_state->embedFonts = embed;
}

double TextField::boxWidth() const
{
    return m_state->width;
}

double TextField::boxHeight() const
{
    return m_state->height;
}

double TextField::textWidth() const
{
    return layout().width();
}

double TextField::textHeight() const
{
    return layout().height();
}

int TextField::numLines() const
{
    return layout().lineCount();
}

void TextField::setWidth(double width)
{
    // Written this way round, the test refuses NaN along with negative widths.
    if (!(width >= 0) || std::exchange(m_state->width, width) == width)
        return;
    // Only wrapped lines depend on the width, so others keep their layout.
    if (wordWrap())
        m_state->layout.reset();
    lookChanged();
}

void TextField::setHeight(double height)
{
    if (height >= 0 && std::exchange(m_state->height, height) != height)
        lookChanged();
}

Ref<const Drawing> TextField::drawing() const
{
    State& state = *m_state;
    // An empty field without border or caret has no drawing, and the answer is null.
    if (!state.drawing && (!text().empty() || state.border || state.caretShown)) {
        const TextLayout& lines = layout();
        state.drawing = TextDrawing::of({
            .layout = lines,
            .format = state.format,
            .box = {0, 0, state.width, state.height},
            .origin = state.originOf(lines),
            .caret = state.caretShown ? std::optional(lines.caretAt(state.caret)) : std::nullopt,
            .border = state.border,
        });
    }
    return state.drawing;
}

Rect TextField::contentBounds(const Matrix& matrix) const
{
    return matrix.apply(Rect{0, 0, m_state->width, m_state->height});
}

const TextLayout& TextField::layout() const
{
    State& state = *m_state;
    if (!state.layout) {
        const auto wrapWidth = state.wordWrap ? std::optional(state.width - state.insets()) : std::nullopt;
        state.layout.emplace(state.content, state.format, wrapWidth);
    }
    return *state.layout;
}

void TextField::textChanged()
{
    // Goes first, since followText() measures the text through layout() and would otherwise get
    // the old lines.
    m_state->layout.reset();
    if (m_state->focused)
        moveCaret(m_state->caret);
    else
        lookChanged();
}

void TextField::lookChanged()
{
    if (autoSize() != AutoSize::None)
        followText();
    m_state->drawing.reset();
    invalidate();
}

void TextField::followText()
{
    State& state = *m_state;
    // The box is about to fit the text, so nothing is left to scroll to.
    state.scroll = {};
    // Written straight to the state: setHeight() and setWidth() call lookChanged(), which would
    // lead back here.
    state.height = textHeight() + 2 * MARGIN;
    // Wrapped text keeps the width it was given, and only the height follows.
    if (state.wordWrap)
        return;
    const double before = std::exchange(state.width, textWidth() + state.insets());
    const double share = autoSize() == AutoSize::Center ? 0.5 : autoSize() == AutoSize::Right ? 1 : 0;
    // Keeps the chosen edge or the centre in place: when a centred box shrinks from 100 to 60, it
    // moves by 20. The shift is in the field's own coordinates, so the matrix carries it through
    // scale and rotation.
    setPosition(matrix().apply(Point{(before - state.width) * share, 0}));
}

} // namespace glisk
