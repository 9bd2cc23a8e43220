/*
 * Starts and ends the component that fills and fits a text field, and prepares the field's font
 * beforehand. Parameters and arrival on the stage both lead to init(), whose second call runs
 * start(). That either hands the work to a text-flow renderer or swaps fonts, corrects the
 * settings, records the field in datas and shows the localised string. From then on an UPDATE
 * event on the field leads to update(), which refits the text. destroy() undoes the listeners and
 * drops the target, the renderer and datas.
 */
#include "framework/text/ExtendedTextField.hpp"

#include "framework/event/ExtendedTextFieldEvent.hpp"
#include "framework/lang/ALocalisationInterpreter.hpp"
#include "framework/lang/ExtendedLocale.hpp"
#include "framework/system/Config.hpp"
#include "framework/text/ExtendedTextFormat.hpp"
#include "framework/text/FontManager.hpp"
#include "framework/text/TextFlowRenderer.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/library/ClassScope.hpp"

#include <algorithm>

namespace glisk {
namespace {

/// A field and its component.
constexpr int PLAIN_HOLDER_CHILDREN = 2;

// Kept in the runtime's state instead of in globals, so the minimum size and the id counter belong
// to one runtime.
struct Shared
{
    int minimalFontSize = 8;
    int genId = 0;
};

void forEachComponent(Sprite& container, void (ExtendedTextField::*operation)(const Event*))
{
    // Walks a copy of the child list, because an operation may throw out or add children while the
    // loop runs. A component is not searched for further ones inside it.
    for (const auto& child : std::vector(container.children())) {
        if (const auto component = as<ExtendedTextField>(child))
            ((*component).*operation)(nullptr);
        else if (Sprite* inner = child->asSprite())
            forEachComponent(*inner, operation);
    }
}

/// A setting with one item is read as a plain value.
std::vector<std::string> listSetting(std::string_view key)
{
    const Value value = Config::get(key);
    return value.isSet() ? text::split(value.toString(), ",") : std::vector<std::string>();
}

// Leaves scale, rotation and skew, so comparing the result with Matrix{} tells whether there is
// any of these, wherever the object stands.
Matrix withoutTranslation(const Matrix& matrix)
{
    return {matrix.a, matrix.b, matrix.c, matrix.d};
}

} // namespace

// Ends only started components with destroyManual on; the others end by themselves on leaving the
// stage.
void ExtendedTextField::recursiveDestroy(Sprite& container)
{
    forEachComponent(container, &ExtendedTextField::manualDestroy);
}

void ExtendedTextField::refreshTextField(Sprite& container)
{
    forEachComponent(container, &ExtendedTextField::update);
}

// With `dev` on this throws, so nothing after a call may be relied on to run. The `error` flag
// changes the heading only.
void ExtendedTextField::warning(std::string_view message, bool error)
{
    const std::string line =
        fmt::format("** ExtendedTextField {} **\n{}", error ? "Error" : "Warning", message);
    if (Config::fields().dev)
        throw Error("{}", line);
    Log::trace("{}", line);
}

int& ExtendedTextField::minimalFontSize()
{
    return runtime().state<Shared>().minimalFontSize;
}

// Defined here because the header only forward-declares the types that the smart pointers own, and
// destroying them needs the full types.
ExtendedTextField::ExtendedTextField() = default;
ExtendedTextField::~ExtendedTextField() = default;

std::string ExtendedTextField::targetInstanceName() const
{
    return m_target ? m_target->name() : "";
}

void ExtendedTextField::setTargetInstanceName(std::string_view targetName)
{
    if (!parent())
        throw Error("{} : la cible est introuvable ou n'est pas un champ texte", name());
    // A child of another type leaves the target null. That raises nothing here; start() reports
    // it.
    m_target = as<TextField>(parent()->getChildByName(targetName));
}

void ExtendedTextField::destroy(const Event* event)
{
    // Only the stage event is ignored in manual mode. A direct call carries no event and goes
    // through, which is how manualDestroy() ends the component.
    if (destroyManual && event && event->type() == Event::REMOVED_FROM_STAGE)
        return;
    removeEventListener(Event::REMOVED_FROM_STAGE, {this, &ExtendedTextField::destroy});
    // With this listener gone, a return to the stage does not start the component again.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &ExtendedTextField::init});
    if (m_target)
        m_target->removeEventListener(ExtendedTextFieldEvent::UPDATE, {this, &ExtendedTextField::update});
    m_target.reset();
    m_flowRenderer.reset();
    datas.reset();
    isAddedOrInit = false;
}

void ExtendedTextField::manualDestroy(const Event*)
{
    // A null datas means not started or already ended, so repeated calls are harmless.
    if (destroyManual && datas)
        destroy();
}

void ExtendedTextField::construct()
{
    VornComponent::construct();
    m_id = runtime().state<Shared>().genId++;
    setPointerInput(false);
    removeChildren();
    addEventListener(Event::ADDED_TO_STAGE, {this, &ExtendedTextField::init});
}

void ExtendedTextField::setParameter(std::string_view name, const Value& value)
{
    // The table holds references to the members, so a new flag needs just one more entry.
    const std::pair<std::string_view, bool&> flags[] = {
        {"caps", caps},
        {"firstCap", firstCap},
        {"html", html},
        {"troncated", troncated},
        {"destroyManual", destroyManual},
        {"textFlowMode", textFlowMode},
        {"wordSizeScaling", wordSizeScaling},
    };
    const auto flag = std::ranges::find(flags, name, [](const auto& entry) { return entry.first; });
    if (flag != std::end(flags))
        flag->second = value.toBool();
    else if (name == "_targetInstanceName")
        setTargetInstanceName(value.toString());
    else if (name == "stringID")
        stringID = value.toString();
    else if (name == "verticalAlign")
        verticalAlign = value.toString();
    else if (name == "localMinimalFontSize")
        localMinimalFontSize = value.toInt();
    else
        VornComponent::setParameter(name, value);
}

// Runs after the parameters and on reaching the stage, in either order.
void ExtendedTextField::init()
{
    // The first call finds false, sets the flag and stops; the second finds true and starts.
    // Parameters then stage, or stage then parameters, thus give the same result. Once datas is
    // filled, further calls do nothing.
    if (std::exchange(isAddedOrInit, true) && !datas)
        start();
}

void ExtendedTextField::start()
{
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &ExtendedTextField::destroy});
    if (!m_target || !parent())
        return warnNoTarget();
    // The setting, when present, overrides the component's own parameter in both directions.
    if (const Value setting = Config::get("textFlowMode"); setting.isSet())
        textFlowMode = setting.toBool();
    if (textFlowMode)
        return startTextFlow();

    isLocalisationInterpreter = ALocalisationInterpreter::getInstance() != nullptr;
    // Fonts and settings come before datas, since each fit restores the field from that record and
    // would otherwise bring back the old font.
    swapFonts();
    checkSettings();
    // A holder with nothing but the field and this component has nothing to click, unless the
    // field takes input.
    if (!m_target->isInput() && parent()->numChildren() == PLAIN_HOLDER_CHILDREN)
        parent()->setPointerInput(false);
    // Must precede updateContent(): update() returns without fitting while datas is null.
    datas = std::make_unique<ExtendedTextFormat>(*m_target);
    updateContent();
    m_target->addEventListener(ExtendedTextFieldEvent::UPDATE, {this, &ExtendedTextField::update});
}

void ExtendedTextField::startTextFlow()
{
    if (parent()->numChildren() > PLAIN_HOLDER_CHILDREN) {
        warning(fmt::format("Le conteneur de la cible ({}) n'est pas structuré pour le mode TextFlowMode et "
                            "l'effet du composant sera ignoré (A CHECKER)",
                            m_target->name()));
    } else if (firstCap || destroyManual) {
        warning("Les paramêtres firstCap et destroyManual ne sont pas supportés par le mode TextFlowMode et "
                "l'effet du composant sera ignoré (A CHECKER)");
    } else if (const Class* renderer = runtime().classes().find(TextFlowRenderer::CLASS_NAME)) {
        // The renderer replaces the fitting altogether. datas stays null in this mode, so update()
        // leaves the field alone.
        m_flowRenderer = renderer->create<TextFlowRenderer>();
        m_flowRenderer->attach(*this);
    } else {
        Log::warning("textFlowMode is on, but there is no class {}", TextFlowRenderer::CLASS_NAME);
    }
}

void ExtendedTextField::swapFonts()
{
    const auto oldFonts = listSetting("swapFonts");
    if (oldFonts.empty())
        return changeFontToManagerFont();
    const auto newFonts = listSetting("newFonts");
    if (newFonts.empty())
        return warning("liste des fonts de remplacement manquante.");

    TextFormat format = m_target->textFormat();
    // The two lists are matched by position. A font that is not listed keeps the field as it is.
    auto index = static_cast<std::size_t>(std::ranges::find(oldFonts, format.font) - oldFonts.begin());
    if (index == oldFonts.size())
        return;
    // A shorter replacement list falls back to its first font: with "A,B,C" and "X,Y", C has index
    // 2 and becomes X.
    if (index >= newFonts.size())
        index = 0;
    const auto embedded = listSetting("embedFonts");
    format.font = newFonts[index];
    m_target->setTextFormat(format);
    // Looked up with the adjusted index. A missing entry counts as not embedded, which leads to
    // flattenTransform().
    m_target->setEmbedFonts(index < embedded.size() && embedded[index] == "true");
    if (m_target->embedFonts())
        changeFontToManagerFont();
    else
        flattenTransform();
}

void ExtendedTextField::flattenTransform()
{
    const Matrix own = m_target->matrix();
    // Undoes the scale and rotation accumulated up to the stage, while the field's own position is
    // kept. If only the parent doubles the size, the global scale is 2, the field gets 0.5 and
    // shows at 1. A matrix that can't be inverted is replaced by the identity, which leaves the
    // field's own matrix as it was.
    const Matrix flat = withoutTranslation(m_target->globalMatrix()).inverted().value_or(Matrix{}).then(own);
    m_target->setMatrix(flat);
    if (withoutTranslation(own) != Matrix{}) {
        warning(fmt::format(
            "[police système] Le champ texte ({}) a subi des transformations, elles seront annulées.",
            m_target->name()));
    }
    if (withoutTranslation(flat) != Matrix{})
        warning(fmt::format("[police système] Le champ texte ({}) a été réorienté.", m_target->name()));
}

void ExtendedTextField::changeFontToManagerFont()
{
    if (!FontManager::getInstance())
        return;
    TextFormat format = m_target->textFormat();
    // Bold and italic become part of the name, as in "_Arial_bold_italic", and are then cleared so
    // that the style is not asked for twice. A second call would add another underscore.
    format.font =
        fmt::format("_{}{}{}", format.font, format.bold ? "_bold" : "", format.italic ? "_italic" : "");
    format.bold = format.italic = false;
    m_target->setTextFormat(format);
    m_target->setEmbedFonts(true);
}

void ExtendedTextField::checkSettings()
{
    const std::string& field = m_target->name();
    // place() moves the field itself to align its text, and a border would move along with it.
    if (verticalAlign != "TOP" && (m_target->border() || m_target->isInput())) {
        warning(fmt::format(
            "La propriété verticalAlign de la cible ({}) du composant est définie à 'CENTER' ou "
            "'BOTTOM'. Cette propriété n'est pas supportée quand la cible possède des bordures ou "
            "est du type Input. La propriété verticalAlign est réaffectée à 'TOP'",
            field));
        verticalAlign = "TOP";
    }
    // Reached with "JUSTIFY" only for a field without border or input, as the check above has
    // already reset the others.
    if (verticalAlign == "JUSTIFY") {
        warning(
            fmt::format("La propriété verticalAlign de la cible ({}) du composant n'est pas supportée par "
                        "cette version.La propriété verticalAlign est réaffectée à 'TOP'",
                        field));
        verticalAlign = "TOP";
    }
    // Advice only; no setting changes.
    if (!m_target->filters().empty() && m_target->textFormat().align != TextAlign::Left) {
        warning(
            fmt::format("La cible ({}) du composant possède des filtres et son alignement n'est pas un "
                        "alignement à gauche. Dans ce cas le texte peut parfois sembler vibrer. Si c'est le "
                        "cas, préférez intégrer le composant et la cible dans un clip et appliquer les "
                        "filtres sur le clip conteneur.",
                        field));
    }
}

void ExtendedTextField::warnNoTarget() const
{
    warning(
        fmt::format("La cible ({}) n'est pas un champ texte et l'effet du composant sera ignoré (A CHECKER)",
                    targetInstanceName()));
}

void ExtendedTextField::updateContent()
{
    // An empty ID is looked up only when the locale allows it; otherwise the field keeps the text
    // it was placed with.
    if (ExtendedLocale::getInstance() && (!stringID.empty() || ExtendedLocale::authorizeEmptyID())) {
        stringID = ExtendedLocale::prefixedID(stringID);
        LocalisedString found = ExtendedLocale::loadString(stringID);
        if (isLocalisationInterpreter)
            found.text = ALocalisationInterpreter::expand(found.text);
        // An empty result leaves the present text standing. A string from the table may be markup,
        // so the literal mark is taken off.
        if (!found.text.empty()) {
            m_target->setText(found.text);
            m_literal = false;
        }
        // Has to be settled before update(), which shows the text as markup or plain according to
        // it.
        html = found.html.value_or(html);
    }
    update();
}

} // namespace glisk
