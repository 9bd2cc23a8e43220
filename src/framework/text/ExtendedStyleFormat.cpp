/*
 * Turns a text field's format into named style properties and lets a style sheet override them one
 * by one. The constructor copies the format, and each later set() converts its text once and
 * offers it to the bool, string and Value fields in turn.
 */
#include "framework/text/ExtendedStyleFormat.hpp"

#include "runtime/text/TextFormat.hpp"

namespace glisk {
namespace {

// The pairs hold references, so the assignment reaches the format's own member. A name that is
// absent from the table writes nothing, which lets set() try all three tables.
template <class T>
void assign(std::string_view property, const T& value,
            std::initializer_list<std::pair<std::string_view, T&>> fields)
{
    for (const auto& [name, field] : fields) {
        if (name == property)
            field = value;
    }
}

} // namespace

ExtendedStyleFormat::ExtendedStyleFormat(const TextFormat& format)
    : fontFamily(format.font), fontSize(format.size), color(format.color), kerning(format.kerning),
      textAlign(textAlignName(format.align)), fontStyle(format.italic), fontWeight(format.bold),
      indent(format.indent), letterSpacing(format.letterSpacing), leading(format.leading),
      textDecoration(format.underline), leftMargin(format.leftMargin), rightMargin(format.rightMargin)
{}

void ExtendedStyleFormat::set(std::string_view property, const std::string& value)
{
    // Without this step the text "false" would count as true for a flag, being non-empty.
    const Value typed = value == "true" || value == "false" ? Value(value == "true") : Value(value);
    assign<bool>(property, typed.toBool(),
                 {{"embedFonts", embedFonts},
                  {"multiline", multiline},
                  {"kerning", kerning},
                  {"fontStyle", fontStyle},
                  {"fontWeight", fontWeight}});
    assign<std::string>(property, value,
                        {{"verticalAlign", verticalAlign},
                         {"text", text},
                         {"fontFamily", fontFamily},
                         {"textAlign", textAlign},
                         {"textTransform", textTransform},
                         {"antiAliasType", antiAliasType}});
    // These keep whatever notation the style used: "12px" stays text here.
    assign<Value>(property, typed,
                  {{"fontSize", fontSize},
                   {"color", color},
                   {"indent", indent},
                   {"letterSpacing", letterSpacing},
                   {"leading", leading},
                   {"textDecoration", textDecoration},
                   {"leftMargin", leftMargin},
                   {"rightMargin", rightMargin}});
}

} // namespace glisk
