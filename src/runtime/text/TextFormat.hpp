#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glisk {

enum class TextAlign
{
    Left,
    Center,
    Right,
    Justify
};

/// "left", "center", "right" or "justify" in any letter case; anything else is Left.
TextAlign textAlignNamed(std::string_view name);
std::string_view textAlignName(TextAlign align);
/// The share of a line's spare room that lies before it.
double alignmentShare(TextAlign align);

/// How a field's text looks. Sizes are pixels, colours 0xRRGGBB unless named ARGB.
struct TextFormat
{
    std::string font = "Dosis";
    double size = 16;
    std::uint32_t color = 0;
    bool bold = true;
    /// The weight that bold text is set in.
    int boldWeight = 700;
    bool italic = false;
    bool underline = false;
    bool kerning = true;
    bool bullet = false;
    TextAlign align = TextAlign::Left;
    double leading = 0;
    double letterSpacing = 0;
    double indent = 0;
    double blockIndent = 0;
    double leftMargin = 0;
    double rightMargin = 0;
    std::vector<double> tabStops;
    std::string url;
    std::string target;

    /// How far the outline reaches beyond the letters. Neither it nor the shadow is measured.
    double outlineWidth = 0;
    std::uint32_t outlineColor = 0;
    std::uint32_t shadowArgb = 0;
    double shadowX = 0;
    double shadowY = 0;

    bool operator==(const TextFormat&) const = default;
};

} // namespace glisk
