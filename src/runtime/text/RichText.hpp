#pragma once

#include "runtime/text/TextFormat.hpp"

#include <optional>
#include <string_view>

namespace glisk {

/// Where a stretch of text departs from the format of its field.
struct TextStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<std::uint32_t> color;
    std::optional<double> size;
    std::optional<std::string> font;

    bool operator==(const TextStyle&) const = default;
};

struct TextSpan
{
    /// Byte offsets.
    std::size_t begin = 0;
    std::size_t end = 0;
    TextStyle style;

    bool operator==(const TextSpan&) const = default;
};

/// Valid UTF-8 with styled stretches, which are in order and do not overlap.
struct RichText
{
    static RichText plain(std::string_view text);
    /// Knows b, i, u, br, p (align), li and font (color, size, face) in any letter case, and character
    /// entities. Other tags are dropped, and a "<" or "&" that starts nothing is text.
    static RichText fromMarkup(std::string_view markup);

    std::string text;
    std::vector<TextSpan> spans;
    std::optional<TextAlign> align;

    bool operator==(const RichText&) const = default;
};

/// Markup that shows the text literally.
std::string escapeMarkup(std::string_view text);

} // namespace glisk
