#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Value.hpp"

namespace glisk {

struct TextFormat;

/// What a text-flow renderer is to draw. The fields are named like style properties, and those that a style
/// may give with a unit or in another notation are Values.
struct ExtendedStyleFormat
{
    explicit ExtendedStyleFormat(const TextFormat& format);

    /// Replaces the field of that name, if there is one. Any text but "false" and the empty one is true.
    void set(std::string_view property, const std::string& value);

    Rect compositionBounds;
    bool embedFonts = false;
    bool multiline = false;
    std::string verticalAlign;
    std::string text;
    std::string fontFamily;
    Value fontSize;
    Value color;
    bool kerning;
    std::string textAlign;
    /// Italic.
    bool fontStyle;
    /// Bold.
    bool fontWeight;
    Value indent;
    Value letterSpacing;
    Value leading;
    /// Underlined.
    Value textDecoration;
    std::string textTransform;
    /// Text fields know one kind only.
    std::string antiAliasType = "normal";
    Value leftMargin;
    Value rightMargin;
};

} // namespace glisk
