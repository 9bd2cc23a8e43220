#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// Readers of the values that SVG attributes hold. Each gives nothing for a malformed value, which the
/// drawing then ignores, as SVG does with an invalid presentation attribute.
namespace glisk::svg {

/// Reads numbers one by one, as SVG writes them: separated by blanks or one comma, or by nothing where a
/// sign or a second point ends a number ("1-2", "0.5.5").
class NumberReader
{
public:
    explicit NumberReader(std::string_view text) : m_text(text) {}

    /// Skips blanks and at most one comma.
    void skipSeparator();
    bool atEnd();
    /// The next character, once blanks are skipped; 0 at the end.
    char peek();
    void advance() { m_text.remove_prefix(1); }

    std::optional<double> number();
    /// A flag of an arc, which may be written with no separator after it ("a1 1 0 011 1").
    std::optional<bool> flag();

private:
    void skipBlanks();

    std::string_view m_text;
};

/// All numbers of a list such as "0 0 10 20"; nothing when it holds anything else.
std::optional<std::vector<double>> numbers(std::string_view text);

/// A length in user units, or a fraction of `whole` for a percentage.
std::optional<double> length(std::string_view text, double whole = 1);

/// 0xRRGGBB from "#RGB", "#RRGGBB", "rgb(R, G, B)" with numbers or percentages, or a colour's name.
std::optional<std::uint32_t> color(std::string_view text);

/// The matrix of a list of transforms: matrix, translate, scale, rotate, skewX and skewY.
std::optional<cairo_matrix_t> transform(std::string_view text);

/// A channel of 0xAARRGGBB, from 0 to 1: 16 for red, 8 for green, 0 for blue and 24 for alpha.
constexpr double channel(std::uint32_t color, int shift)
{
    return (color >> shift & 0xFF) / 255.0;
}

/// The reference within the document that "url(#id)" or "#id" names.
std::optional<std::string_view> reference(std::string_view text);

} // namespace glisk::svg
