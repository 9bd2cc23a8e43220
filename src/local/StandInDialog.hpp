#pragma once

#include "local/Phrase.hpp"
#include "runtime/display/Sprite.hpp"

namespace glisk {

class TextField;

/// A stand-in's dialog: a symbol drawn around its centre for the 800 x 500 stage, shown on the overlay at the
/// screen's scale over a veil that takes the pointer. Its field "txtNotice", which the template
/// `standInDialog` places, says that it is a local stand-in.
///
///     const auto dialog = StandInDialog::open("local.RatingDialog");
///     dialog->setText("txtTitle", TITLE.text());
///     dialog->addAnswer("rateLater", LATER.text(), guarded(this, &LocalRating::onLater));
class StandInDialog : public Sprite
{
public:
    /// The overlay keeps it until it closes. Throws Error when the symbol cannot be made.
    static Ref<StandInDialog> open(std::string_view symbol);

    /// Shows the text literally, shrunk until it fits the field. A wrapped text is centred in the box's
    /// height.
    static void fitText(TextField& field, std::string_view text);
    /// Sets the caption on every look of a `simpleButton` that was given a text.
    static void setCaption(Sprite& button, std::string_view caption);

    /// The symbol's instance.
    Sprite& content() const { return *m_content; }
    void setText(std::string_view field, std::string_view text);
    /// A click on that button closes the dialog, and then runs `answer`. The empty caption leaves it as
    /// drawn.
    void addAnswer(std::string_view button, std::string_view caption, std::function<void()> answer);

    /// Gives no answer. Safe to repeat.
    void close() { removeFromParent(); }
    bool isOpen() const { return parent() != nullptr; }

private:
    Ref<Sprite> m_content;
};

} // namespace glisk
