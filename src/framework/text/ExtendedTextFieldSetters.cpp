/*
 * Writes a text into a holder's named text field, or hands it over for text-flow drawing. The
 * setters expand localised text, except the literal one, and pass through deliver(), which chooses
 * between the two ways; setText() already has its field and goes straight to show(). A flow text
 * waits in a table of the runtime, keyed by holder, until takeFlowTxt() fetches it. show() keeps
 * the ExtendedTextField next to the field in step and sends its event only after a real change.
 */
#include "framework/event/ExtendedTextFieldEvent.hpp"
#include "framework/event/ExtendedTextFlowEvent.hpp"
#include "framework/lang/ALocalisationInterpreter.hpp"
#include "framework/system/Config.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/text/TextField.hpp"

#include <algorithm>

namespace glisk {
namespace {

/// The texts that wait for the renderers of their holders.
struct FlowTexts : std::map<Weak<Sprite>, std::string, std::owner_less<>>
{};

std::string expandedText(const Value& value)
{
    return ALocalisationInterpreter::expand((value.isMap() ? value["text"] : value).toString());
}

// The component is a sibling of the field, so this searches the children of the field's parent for
// the one whose target is this very field. Null when the field has no parent or no component
// serves it.
Ref<ExtendedTextField> componentOf(const TextField& field)
{
    if (!field.parent())
        return nullptr;
    for (const auto& sibling : field.parent()->children()) {
        if (auto component = as<ExtendedTextField>(sibling); component && component->target().get() == &field)
            return component;
    }
    return nullptr;
}

void sendFlowText(Sprite& holder, const std::string& text)
{
    auto& texts = runtime().state<FlowTexts>();
    // The weak keys do not keep holders alive, so entries of dead holders are swept out whenever a
    // new text arrives.
    std::erase_if(texts, [](const auto& entry) { return entry.first.expired(); });
    // Stored before the event goes out, so that a listener can already take it with takeFlowTxt().
    // A newer text replaces one not yet taken.
    texts[ref(&holder)] = text;
    holder.dispatchEvent(ExtendedTextFlowEvent(ExtendedTextFlowEvent::UPDATE, text));
}

} // namespace

void ExtendedTextField::setTextToSprite(Sprite& holder, const Value& text, std::string_view name,
                                        Sprite* stage)
{
    deliver(holder, expandedText(text), false, name, stage);
}

void ExtendedTextField::setTextToSprite(Sprite& holder, const LocalisedString& text, std::string_view name,
                                        Sprite* stage)
{
    setTextToSprite(holder, Value(text.text), name, stage);
}

void ExtendedTextField::setLiteralTextToSprite(Sprite& holder, std::string_view text, std::string_view name)
{
    deliver(holder, std::string(text), true, name, nullptr);
}

void ExtendedTextField::setText(TextField& field, const Value& text, Sprite* stage, Sprite* holder)
{
    show(field, expandedText(text), false, stage, holder);
}

std::optional<std::string> ExtendedTextField::takeFlowTxt(Sprite& holder)
{
    // Extracting removes the entry: a second call for the same holder yields nothing until another
    // text is sent.
    const auto entry = runtime().state<FlowTexts>().extract(Weak<Sprite>(ref(&holder)));
    return entry ? std::optional(entry.mapped()) : std::nullopt;
}

bool ExtendedTextField::isInTextFlowMode(const Sprite& holder)
{
    // Besides the setting, a holder without a direct TextField child counts as flow mode; fields
    // deeper down are not looked at.
    return Config::get("textFlowMode").toBool() ||
           std::ranges::none_of(holder.children(),
                                [](const auto& child) { return as<TextField>(child) != nullptr; });
}

void ExtendedTextField::deliver(Sprite& holder, const std::string& text, bool literal, std::string_view name,
                                Sprite* stage)
{
    const auto field = holder.find<TextField>(name);
    if (!field)
        Log::trace("ExtendedTextField: {} has no text field \"{}\"", holder.name(), name);
    // Flow mode needs no field, so the text is sent even after the trace above. Outside it, a
    // missing field means the text is dropped.
    if (isInTextFlowMode(holder))
        sendFlowText(holder, text);
    else if (field)
        show(*field, text, literal, stage, &holder);
}

void ExtendedTextField::show(TextField& field, const std::string& text, bool literal, Sprite* stage,
                             Sprite* holder)
{
    const auto component = componentOf(field);
    // The exchange stands before the html test so that m_literal is updated in every case. An html
    // component that goes from literal to not literal must be redrawn even when the string is the
    // same.
    const bool readDifferently =
        component && std::exchange(component->m_literal, literal) != literal && component->html;
    if (field.text() == text && !readDifferently)
        return;
    // The earlier fit belongs to the old text.
    if (component)
        component->m_fitted.reset();

    // These references keep the field and its home alive while the field changes parents and
    // listeners run.
    const auto held = ref(&field);
    const auto home = ref(holder ? holder : field.parent());
    // A field that is off the stage is put on the given stage while its text is set and the event
    // is handled, then goes back to its home. Without a stage or a home it stays where it is.
    const bool visits = stage && home && !field.stage();
    field.setText(text);
    if (visits)
        stage->addChild(held);
    field.dispatchEvent(ExtendedTextFieldEvent(ExtendedTextFieldEvent::UPDATE));
    if (visits)
        home->addChild(held);
}

} // namespace glisk
