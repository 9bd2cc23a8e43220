/*
 * Reads the text-flow style sheet, lists the font files it needs and works out the final format of
 * a text component. parseCSS() sorts the style names into plain and swap ones, and the later
 * queries work from those two lists, so it has to run first. For a component, the field's own
 * format selects a plain style by font and size, and the entries of that style's swap partner then
 * overwrite the format.
 */
#include "framework/text/ExtendedStyleSheet.hpp"

#include "framework/system/Config.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/text/TextField.hpp"

namespace glisk {
namespace {

struct Singleton
{
    Ref<ExtendedStyleSheet> instance;
};

std::string withoutComments(std::string_view css)
{
    std::string kept;
    while (!css.empty()) {
        // One character is consumed unless a comment starts here. A line comment stops short of
        // its newline, which is then copied like other text.
        std::size_t used = 1;
        // An unclosed block comment swallows the rest: find() gives npos, so the minimum is size()
        // - 2, and adding 2 removes everything left.
        if (css.starts_with("/*"))
            used = std::min(css.find("*/", 2), css.size() - 2) + 2;
        else if (css.starts_with("//"))
            used = std::min(css.find('\n'), css.size());
        else
            kept += css.front();
        css.remove_prefix(used);
    }
    return kept;
}

} // namespace

Ref<ExtendedStyleSheet> ExtendedStyleSheet::getInstance()
{
    auto& instance = runtime().state<Singleton>().instance;
    if (!instance)
        instance = make<ExtendedStyleSheet>();
    return instance;
}

std::string ExtendedStyleSheet::fontFolder()
{
    const Value folder = Config::get("fontPath");
    // With both settings at "lang/" and the language "fr", the folder is "lang/fr/".
    const bool perLanguage = folder.toBool() && folder == Config::get("langPath");
    return folder.toString() + (perLanguage ? Config::fields().language + "/" : "");
}

void ExtendedStyleSheet::destroy()
{
    // The singleton may hold the last reference, so the object is retained before the reset;
    // otherwise it could be deleted inside its own method.
    retainForFrame(ref(this));
    runtime().state<Singleton>().instance.reset();
}

void ExtendedStyleSheet::parseCSS(std::string_view css)
{
    StyleSheet::parseCSS(withoutComments(css));
    for (const std::string& name : styleNames())
        (text::contains(name, SWAP_SUFFIX) ? m_swapStyles : m_plainStyles).push_back(name);
}

std::vector<std::string> ExtendedStyleSheet::getFontList() const
{
    const std::string folder = fontFolder();
    std::vector<std::string> files;
    const auto takeFrom = [&](const std::string& style) {
        for (const std::string& file : text::split(getStyle(style)["fontFamily"].toString(), ",")) {
            if (const auto name = text::trim(file); !name.empty())
                files.push_back(folder + std::string(name));
        }
    };
    for (const std::string& style : m_plainStyles) {
        // A font that the swap style replaces is never drawn, so its file is left out; the second
        // loop adds the replacement.
        if (!swapStyleOf(style).has("fontFamily"))
            takeFrom(style);
    }
    for (const std::string& style : m_swapStyles)
        takeFrom(style);
    return files;
}

ExtendedStyleFormat ExtendedStyleSheet::getStyleFormat(const ExtendedTextField& component) const
{
    const auto field = component.target();
    if (!field || !component.parent())
        throw Error("The text component {} has no field", component.name());

    ExtendedStyleFormat format(field->textFormat());
    format.compositionBounds = {field->x(), field->y(), field->width(), field->height()};
    format.embedFonts = field->embedFonts();
    format.multiline = field->multiline();
    format.verticalAlign = component.verticalAlign;
    // Taking the text also removes it from the holder, so a second call falls back to the field's
    // text.
    format.text = ExtendedTextField::takeFlowTxt(*component.parent()).value_or(field->text());

    if (const std::string style = getStyleName(format); !style.empty()) {
        for (const auto& [property, value] : swapStyleOf(style).entries())
            format.set(property, value.toString());
    }
    return format;
}

std::string ExtendedStyleSheet::getStyleName(const ExtendedStyleFormat& format) const
{
    std::vector<std::string> family = m_plainStyles;
    std::erase_if(family, [&](const std::string& name) {
        return getStyle(name)["fontFamily"] != Value(format.fontFamily);
    });
    // A sole style for the font matches whatever its size.
    if (family.size() == 1)
        return family.front();

    // An equal size beats a style without one, in either order. With "A" unsized and "B" at 12, a
    // 12 point format gives "B" and a 14 point one "A".
    std::string anySize;
    for (const std::string& name : family) {
        const Value& size = getStyle(name)["fontSize"];
        if (!size.isSet())
            anySize = name;
        else if (size.toNumber() == format.fontSize.toNumber())
            return name;
    }
    return anySize;
}

const Value& ExtendedStyleSheet::swapStyleOf(const std::string& name) const
{
    return getStyle(name + std::string(SWAP_SUFFIX));
}

} // namespace glisk
