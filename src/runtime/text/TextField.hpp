#pragma once

#include "runtime/display/DisplayObject.hpp"
#include "runtime/text/TextFormat.hpp"

namespace glisk {

class KeyboardEvent;
class MouseEvent;
class TextEvent;
class TextLayout;

/// Which edge stays in place while the box follows the text.
enum class AutoSize
{
    None,
    Left,
    Center,
    Right
};

/// A box of text with a 2 px margin. Every measure reflects the latest change.
class TextField : public DisplayObject
{
public:
    static constexpr double MARGIN = 2;

    explicit TextField(double width = 100, double height = 100, TextFormat format = {});
    ~TextField() override;

    /// Without markup.
    const std::string& text() const;
    /// Shown literally.
    void setText(std::string_view text);
    std::string htmlText() const;
    /// See RichText::fromMarkup for the tags.
    void setHtmlText(std::string_view markup);

    /// The format of the whole text, and of any text set later.
    const TextFormat& textFormat() const;
    void setTextFormat(const TextFormat& format);

    AutoSize autoSize() const;
    void setAutoSize(AutoSize mode);
    bool multiline() const;
    void setMultiline(bool multiline);
    bool wordWrap() const;
    void setWordWrap(bool wrap);
    bool border() const;
    void setBorder(bool border);
    /// Whether its font is one that the application registered, rather than one of the device.
    bool embedFonts() const;
    void setEmbedFonts(bool embed);

    /// An input field takes the focus, and sends Event::CHANGE when the player edits it.
    bool isInput() const;
    void setInput(bool input);
    /// The most characters that the player can type; 0 for no limit.
    int maxChars() const;
    void setMaxChars(int count);

    /// The box in its own coordinates, where it starts at the origin.
    double boxWidth() const;
    double boxHeight() const;
    /// Leading counts between lines only.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    /// These resize the box and leave the scale alone.
    void setWidth(double width) override;
    void setHeight(double height) override;

    bool takesFocus() const override { return isInput(); }
    Ref<const Drawing> drawing() const override;

protected:
    Rect contentBounds(const Matrix& matrix) const override;

private:
    struct State;

    const TextLayout& layout() const;
    void textChanged();
    void lookChanged();
    void followText();

    void onFocusIn();
    void onFocusOut();
    void onPress(const MouseEvent& event);
    void onKey(const KeyboardEvent& event);
    void onTyped(const TextEvent& event);
    void blink();
    void moveCaret(std::size_t offset);
    void edit(std::size_t from, std::size_t to, std::string_view replacement);

    std::unique_ptr<State> m_state;
};

} // namespace glisk
