#pragma once

#include "framework/lang/LocalisedString.hpp"
#include "framework/templates/VornComponent.hpp"
#include "runtime/core/Value.hpp"

namespace glisk {

class TextField;
class TextFlowRenderer;
struct ExtendedTextFormat;
struct TextFormat;

/// Placed in a *holder* beside a text field, it fills the field with its localised string and fits every
/// text that arrives there: smaller point by point, and cut with "..." below the minimum size. It starts
/// once it has its parameters and is on the stage, and ends when it leaves the stage.
///
///     ExtendedTextField::setTextToSprite(*txtTitle, ExtendedLocale::loadString("HELP1"));
///     ExtendedTextField::setLiteralTextToSprite(*txtName, player.name);
class ExtendedTextField : public VornComponent
{
public:
    /// Expands the text's tags and shows it in the holder's field of that name. A number becomes its text,
    /// and an unset value the empty one. A field that is off the stage visits `stage` for its update.
    static void setTextToSprite(Sprite& holder, const Value& text, std::string_view name = "text",
                                Sprite* stage = nullptr);
    static void setTextToSprite(Sprite& holder, const LocalisedString& text, std::string_view name = "text",
                                Sprite* stage = nullptr);
    /// For names and messages from outside: fitted, but neither expanded nor read as markup.
    static void setLiteralTextToSprite(Sprite& holder, std::string_view text, std::string_view name = "text");
    static void setText(TextField& field, const Value& text, Sprite* stage = nullptr,
                        Sprite* holder = nullptr);
    /// The text last given to a holder in text-flow mode, which then has none.
    static std::optional<std::string> takeFlowTxt(Sprite& holder);

    /// Both act on every component below the container.
    static void recursiveDestroy(Sprite& container);
    static void refreshTextField(Sprite& container);

    /// A trace; with the setting `dev`, an Error.
    static void warning(std::string_view message, bool error = false);
    /// The smallest size that fitting may reach, unless a component has its own.
    static int& minimalFontSize();

    ExtendedTextField();
    ~ExtendedTextField() override;

    int id() const { return m_id; }
    /// Null when there is none.
    Ref<TextField> target() const { return m_target; }
    std::string targetInstanceName() const;
    /// The parameter `_targetInstanceName`. Throws Error when the component has no parent.
    void setTargetInstanceName(std::string_view name);

    /// Fits the field's text.
    void update(const Event* event = nullptr);
    void destroy(const Event* event = nullptr);
    /// Ends a started component whose `destroyManual` is on.
    void manualDestroy(const Event* event = nullptr);

    // Parameters.
    std::string stringID;
    bool caps = false;
    bool firstCap = false;
    /// "TOP", "CENTER" or "BOTTOM".
    std::string verticalAlign = "CENTER";
    /// Whether the text is markup, unless its string table says.
    bool html = false;
    /// Cut instead of shrinking.
    bool troncated = false;
    /// 0 stands for minimalFontSize().
    int localMinimalFontSize = 0;
    /// Outlive removals from the stage.
    bool destroyManual = false;
    bool textFlowMode = false;
    /// Has no effect.
    bool wordSizeScaling = false;

protected:
    static bool isInTextFlowMode(const Sprite& holder);

    void construct() override;
    void setParameter(std::string_view name, const Value& value) override;
    void init() override;

    void updateContent();
    void changeFontToManagerFont();
    /// Cuts the text to the limit; 0 stands for the box.
    void askTroncateText(double limit = 0);
    void setTextEtc(std::string_view prefix);
    /// Answers whether the size is below the minimum, after showing what stands in for the text.
    bool checkSize(const TextFormat& format);

    bool isLocalisationInterpreter = false;
    /// The field as it was at the start; null while the component is not started.
    std::unique_ptr<ExtendedTextFormat> datas;

private:
    static void deliver(Sprite& holder, const std::string& text, bool literal, std::string_view name,
                        Sprite* stage);
    static void show(TextField& field, const std::string& text, bool literal, Sprite* stage, Sprite* holder);

    void start();
    void startTextFlow();
    void swapFonts();
    void flattenTransform();
    void checkSettings();
    void warnNoTarget() const;

    bool showsMarkup() const { return html && !m_literal; }
    bool isBelowMinimum(const TextFormat& format) const;
    void showSource();
    bool shrinkToWidestWord(TextFormat& format) const;
    bool shrinkToFit(TextFormat& format);
    void place(const TextFormat& format, bool cut);
    void fit();

    int m_id = 0;
    Ref<TextField> m_target;
    Ref<TextFlowRenderer> m_flowRenderer;
    /// The text as it arrived, and what the last fit made of it.
    std::string m_source;
    std::optional<std::string> m_fitted;
    bool m_literal = false;
};

} // namespace glisk
