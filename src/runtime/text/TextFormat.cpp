/*
 * Converts alignments to and from their names, and tells how much of a line's spare room goes
 * before it.
 */
#include "runtime/text/TextFormat.hpp"

#include "runtime/core/Text.hpp"

#include <algorithm>
#include <array>

namespace glisk {
namespace {

// In the order of TextAlign, because both lookups treat the position here as the enumerator's
// value.
constexpr std::array<std::string_view, 4> ALIGN_NAMES = {"left", "center", "right", "justify"};

} // namespace

TextAlign textAlignNamed(std::string_view name)
{
    const auto found = std::ranges::find(ALIGN_NAMES, text::lower(name));
    return found == ALIGN_NAMES.end() ? TextAlign::Left : static_cast<TextAlign>(found - ALIGN_NAMES.begin());
}

std::string_view textAlignName(TextAlign align)
{
    return ALIGN_NAMES.at(static_cast<std::size_t>(align));
}

double alignmentShare(TextAlign align)
{
    return align == TextAlign::Center ? 0.5 : align == TextAlign::Right ? 1 : 0;
}

} // namespace glisk
