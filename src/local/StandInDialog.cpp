#include "local/StandInDialog.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/text/TextField.hpp"

#include <algorithm>

namespace glisk {
namespace {

constexpr double DESIGN_WIDTH = 800;
constexpr double DESIGN_HEIGHT = 500;
constexpr double MIN_FONT_SIZE = 12;

constexpr Phrase NOTICE{.en = "Local stand-in: nothing leaves this computer",
                        .fr = "Simulation locale : rien ne quitte cet ordinateur",
                        .de = "Lokale Simulation: Nichts verlässt diesen Computer",
                        .es = "Simulación local: nada sale de este equipo",
                        .pt = "Simulação local: nada sai deste computador"};

// Negative when the text is taller than the box leaves room for.
double spareHeight(const TextField& field)
{
    return field.boxHeight() - 2 * TextField::MARGIN - field.textHeight();
}

bool fits(const TextField& field)
{
    // A wrapped text can only overflow in height, and a single line is measured only in width.
    return field.wordWrap() ? spareHeight(field) >= 0
                            : field.textWidth() <= field.boxWidth() - 2 * TextField::MARGIN;
}

} // namespace

Ref<StandInDialog> StandInDialog::open(std::string_view symbol)
{
    Stage& overlay = runtime().overlay();
    const double width = overlay.stageWidth();
    const double height = overlay.stageHeight();

    const auto veil = runtime().classes().create<Sprite>("local.Veil");
    veil->setWidth(width);
    veil->setHeight(height);

    const auto content = runtime().classes().create<Sprite>(symbol);
    // The smaller ratio keeps the whole design visible: an overlay of 1600 x 900 gives min(2, 1.8)
    // = 1.8.
    content->setScale(std::min(width / DESIGN_WIDTH, height / DESIGN_HEIGHT));
    content->setPosition({width / 2, height / 2});
    if (const auto notice = content->find<TextField>("txtNotice"))
        fitText(*notice, NOTICE.text());

    auto dialog = make<StandInDialog>();
    dialog->m_content = content;
    // The veil goes in first, so it lies beneath the symbol.
    dialog->addChild(veil);
    dialog->addChild(content);
    overlay.addChild(dialog);
    return dialog;
}

void StandInDialog::fitText(TextField& field, std::string_view text)
{
    field.setText(text);
    const double unshrunkHeight = field.textHeight();
    // Shrinks one step at a time. A text that still does not fit at the minimum size stays too
    // large, and a field drawn at that size or below is not shrunk.
    for (TextFormat format = field.textFormat(); !fits(field) && format.size > MIN_FONT_SIZE;) {
        --format.size;
        field.setTextFormat(format);
    }

    // A single line gets back the height it lost by shrinking: from 30 to 20 it moves down by 5
    // and keeps its middle.
    const double spare = field.wordWrap() ? spareHeight(field) : unshrunkHeight - field.textHeight();
    if (spare > 0)
        field.setY(field.y() + spare / 2);
    // The box gives up the spare height, so with 40 to spare it starts 20 lower and ends 20
    // higher. Fitting the same text again finds nothing to spare and does not move it further.
    if (spare > 0 && field.wordWrap())
        field.setHeight(field.boxHeight() - spare);
}

void StandInDialog::setCaption(Sprite& button, std::string_view caption)
{
    for (const char* path : {"up.text", "over.text", "down.text"})
        fitText(*button.get<TextField>(path), caption);
}

void StandInDialog::setText(std::string_view field, std::string_view text)
{
    fitText(*m_content->get<TextField>(field), text);
}

void StandInDialog::addAnswer(std::string_view button, std::string_view caption, std::function<void()> answer)
{
    const auto target = m_content->get<Sprite>(button);
    if (!caption.empty())
        setCaption(*target, caption);
    const auto onClick = [this, answer = std::move(answer)] {
        // A click that arrives after the dialog has closed gives no second answer.
        if (!isOpen())
            return;
        close();
        answer();
    };
    target->addEventListener(MouseEvent::CLICK, {this, onClick});
}

} // namespace glisk
