#pragma once

#include "runtime/text/TextField.hpp"
#include "runtime/text/TextLayout.hpp"

namespace glisk {

struct TextField::State
{
    /// The room that the margins take from a line.
    double insetLeft() const
    {
        return MARGIN + format.leftMargin + format.blockIndent + (format.bullet ? format.size : 0);
    }
    double insets() const { return insetLeft() + format.rightMargin + MARGIN; }

    /// Where the layout's origin lies in the box.
    Point originOf(const TextLayout& lines) const;

    double width;
    double height;
    TextFormat format;
    RichText content;
    /// What `content` was read from, when that was markup.
    std::optional<std::string> markup;
    AutoSize autoSize = AutoSize::None;
    bool multiline = false;
    bool wordWrap = false;
    bool border = false;
    bool embedFonts = false;

    bool input = false;
    int maxChars = 0;
    bool focused = false;
    /// A byte offset into the text.
    std::size_t caret = 0;
    bool caretShown = false;
    int framesSinceBlink = 0;
    /// How far the text has moved to keep the caret in the box.
    Point scroll;

    // Made when first needed.
    std::optional<TextLayout> layout;
    Ref<const Drawing> drawing;
};

} // namespace glisk
