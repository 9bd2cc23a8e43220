/*
 * Turns focus, mouse, key and text events into caret moves and edits of a field's content.
 * setInput() attaches or detaches the handlers, and the press, key and text handlers end in
 * moveCaret() or edit(). The caret is a byte offset into UTF-8 text, so offsets handed to these
 * two have to lie on character boundaries. moveCaret() also restarts the blink and scrolls the
 * caret into the box, while edit() replaces a byte range and then reports the change.
 */
#include "runtime/core/Text.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/text/TextFieldState.hpp"

#include <algorithm>
#include <utility>

namespace glisk {
namespace {

constexpr int BLINK_FRAMES = 13;

// UTF-8 continuation bytes look like 10xxxxxx: of "é" (C3 A9), A9 is one and C3 is not.
bool continuesCharacter(char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Goes back at least one byte, then on until it reads a lead byte: in "aé" from 3 it reads bytes 2
// and 1 and returns 1. At 0 it stays, so a backspace there gives edit() an empty range.
std::size_t previousCharacter(std::string_view text, std::size_t offset)
{
    while (offset > 0 && continuesCharacter(text[--offset])) {
    }
    return offset;
}

std::size_t nextCharacter(std::string_view text, std::size_t offset)
{
    // The size is tested again after the step, so the byte past the end is not read.
    while (offset < text.size() && ++offset < text.size() && continuesCharacter(text[offset])) {
    }
    return offset;
}

/// The scroll nearest to `scroll` that shows `from` to `to` in `room`, and no blank beyond `extent`.
double scrollToShow(double scroll, double from, double to, double room, double extent)
{
    // `from` is applied last and wins when the range exceeds the room. Scroll 0, range 120 to 140,
    // room 100 and extent 200 give 40.
    scroll = std::min(std::max(scroll, to - room), from);
    return std::clamp(scroll, 0.0, std::max(0.0, extent - room));
}

} // namespace

bool TextField::isInput() const
{
    return m_state->input;
}

void TextField::setInput(bool input)
{
    // Stops when nothing changes, so the listeners are not added twice.
    if (std::exchange(m_state->input, input) == input)
        return;
    const std::pair<EventType, Listener> listeners[] = {
        {Event::FOCUS_IN, {this, &TextField::onFocusIn}},
        {Event::FOCUS_OUT, {this, &TextField::onFocusOut}},
        {Event::REMOVED_FROM_STAGE, {this, &TextField::onFocusOut}},
        {MouseEvent::MOUSE_DOWN, {this, &TextField::onPress}},
        {KeyboardEvent::KEY_DOWN, {this, &TextField::onKey}},
        {TextEvent::TEXT_INPUT, {this, &TextField::onTyped}},
    };
    for (const auto& [type, listener] : listeners) {
        if (input)
            addEventListener(type, listener);
        else
            removeEventListener(type, listener);
    }
    // The FOCUS_OUT listener is gone by now, so a field that still has focus must drop its caret
    // and blink listener here.
    if (!input)
        onFocusOut();
}

int TextField::maxChars() const
{
    return m_state->maxChars;
}

void TextField::setMaxChars(int count)
{
    // edit() takes 0 as no limit, so a negative count lifts the limit too.
    m_state->maxChars = std::max(0, count);
}

void TextField::onFocusIn()
{
    m_state->focused = true;
    addEventListener(Event::ENTER_FRAME, {this, &TextField::blink});
    // The offset stays, but this shows the caret and scrolls to it, for which `focused` must
    // already be set.
    moveCaret(m_state->caret);
}

void TextField::onFocusOut()
{
    removeEventListener(Event::ENTER_FRAME, {this, &TextField::blink});
    m_state->focused = false;
    m_state->caretShown = false;
    m_state->scroll = {};
    lookChanged();
}

void TextField::onPress(const MouseEvent& event)
{
    const Point point = globalToLocal(event.stagePosition);
    // The layout counts from its own origin, not from the field's corner.
    const Point origin = m_state->originOf(layout());
    moveCaret(layout().offsetAt({point.x - origin.x, point.y - origin.y}));
}

void TextField::onKey(const KeyboardEvent& event)
{
    const std::size_t caret = m_state->caret;
    const Rect place = layout().caretAt(caret);
    const double lineStep = place.height + textFormat().leading;
    // Aims at a point from the middle of the caret's line, so a step of one line height plus
    // leading lands well inside the next line.
    const auto moveTo = [&](double x, double dy) {
        moveCaret(layout().offsetAt({x, place.center().y + dy}));
    };

    switch (event.keyCode) {
    case KeyboardEvent::BACKSPACE:
        return edit(previousCharacter(text(), caret), caret, "");
    case KeyboardEvent::DELETE:
        return edit(caret, nextCharacter(text(), caret), "");
    case KeyboardEvent::ENTER:
        // In a single-line field this is an empty edit, which edit() ignores.
        return edit(caret, caret, multiline() ? "\n" : "");
    case KeyboardEvent::LEFT:
        return moveCaret(previousCharacter(text(), caret));
    case KeyboardEvent::RIGHT:
        return moveCaret(nextCharacter(text(), caret));
    case KeyboardEvent::UP:
        return moveTo(place.x, -lineStep);
    case KeyboardEvent::DOWN:
        return moveTo(place.x, lineStep);
    case KeyboardEvent::HOME:
        return moveTo(-1, 0);
    case KeyboardEvent::END:
        return moveTo(boxWidth() + textWidth(), 0);
    default:
        return;
    }
}

void TextField::onTyped(const TextEvent& event)
{
    std::string typed = text::valid(event.text);
    // The byte is unsigned because, where char is signed, the bytes of multi-byte characters would
    // be negative and count as control characters.
    std::erase_if(typed, [&](unsigned char byte) { return byte < ' ' && !(byte == '\n' && multiline()); });
    edit(m_state->caret, m_state->caret, typed);
}

void TextField::blink()
{
    if (++m_state->framesSinceBlink < BLINK_FRAMES)
        return;
    m_state->framesSinceBlink = 0;
    m_state->caretShown = !m_state->caretShown;
    lookChanged();
}

void TextField::moveCaret(std::size_t offset)
{
    State& state = *m_state;
    state.caret = offset;
    state.caretShown = state.focused;
    state.framesSinceBlink = 0;

    const Rect place = layout().caretAt(offset);
    // The caret has no width, so its x is both ends of the range to show.
    if (!state.wordWrap)
        state.scroll.x =
            scrollToShow(state.scroll.x, place.x, place.x, state.width - state.insets(), textWidth());
    if (numLines() > 1)
        state.scroll.y =
            scrollToShow(state.scroll.y, place.y, place.bottom(), state.height - 2 * MARGIN, textHeight());
    else
        state.scroll.y = 0;
    lookChanged();
}

void TextField::edit(std::size_t from, std::size_t to, std::string_view replacement)
{
    std::string edited = text();
    edited.erase(from, to - from);
    const auto limit = static_cast<std::size_t>(maxChars());
    // The inner min keeps the unsigned subtraction from wrapping when the text is already over the
    // limit. With a limit of 10, 8 remaining characters leave room for 2, and 12 leave none.
    const std::size_t room = limit == 0 ? std::string::npos : limit - std::min(limit, text::length(edited));
    const std::string inserted = text::substring(replacement, 0, room);
    if (from == to && inserted.empty())
        return;

    // Only the text is carried over: the old spans go, and so does the markup, which no longer
    // describes the content.
    m_state->content = {.text = edited.insert(from, inserted)};
    m_state->markup.reset();
    // Set before textChanged() and the event, so that neither meets an offset into the old text.
    m_state->caret = from + inserted.size();
    textChanged();
    dispatchEvent(Event(Event::CHANGE, true));
}

} // namespace glisk
