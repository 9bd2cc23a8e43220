/*
 * Reads the small notations found in SVG attributes: numbers, lists, lengths, colours, transforms
 * and references. NumberReader is the base of the numeric ones, a view that shrinks from the front
 * as it is read. Notations written as a name with arguments are first split by one shared helper,
 * and the arguments are then read on their own. A value is read whole or not at all: a fault in
 * any part gives nothing, never a partial result.
 */
#include "runtime/graphics/svg/Values.hpp"

#include "runtime/core/Text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

namespace glisk::svg {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::uint32_t> hexColor(std::string_view digits)
{
    std::uint32_t rgb = 0;
    for (const char c : digits) {
        const int value = hexDigit(c);
        if (value < 0)
            return std::nullopt;
        rgb = rgb << 4 | static_cast<std::uint32_t>(value);
        // A digit of the short form counts twice, so "f80" becomes FF8800.
        if (digits.size() == 3)
            rgb = rgb << 4 | static_cast<std::uint32_t>(value);
    }
    // Checked after the loop, which does no harm: extra digits only push high bits out of the
    // unsigned value, and the result is dropped here.
    if (digits.size() != 3 && digits.size() != 6)
        return std::nullopt;
    return rgb;
}

std::optional<std::uint32_t> rgbFunction(std::string_view arguments)
{
    NumberReader reader(arguments);
    std::uint32_t rgb = 0;
    for (int channel = 0; channel < 3; ++channel) {
        reader.skipSeparator();
        auto value = reader.number();
        if (!value)
            return std::nullopt;
        // Percentages are scaled to 255: 50% is 127.5, which rounds to 128.
        if (reader.peek() == '%') {
            reader.advance();
            *value = *value * 255 / 100;
        }
        // Clamping before the shift keeps a channel within its 8 bits; 300 becomes 255 and cannot
        // spill into its neighbour.
        rgb = rgb << 8 | static_cast<std::uint32_t>(std::lround(std::clamp(*value, 0.0, 255.0)));
    }
    // Anything left over, such as a fourth value, makes the colour unreadable.
    if (!reader.atEnd())
        return std::nullopt;
    return rgb;
}

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 17> NAMES{{
    {"black", 0x000000},
    {"white", 0xFFFFFF},
    {"red", 0xFF0000},
    {"green", 0x008000},
    {"blue", 0x0000FF},
    {"yellow", 0xFFFF00},
    {"gray", 0x808080},
    {"grey", 0x808080},
    {"silver", 0xC0C0C0},
    {"maroon", 0x800000},
    {"purple", 0x800080},
    {"lime", 0x00FF00},
    {"olive", 0x808000},
    {"navy", 0x000080},
    {"teal", 0x008080},
    {"aqua", 0x00FFFF},
    {"orange", 0xFFA500},
}};

/// The arguments of "name(...)" at the start of the text, which is advanced past it.
std::optional<std::string_view> call(std::string_view& text, std::string_view name)
{
    if (!text.starts_with(name))
        return std::nullopt;
    std::string_view rest = text::trim(text.substr(name.size()));
    if (!rest.starts_with('('))
        return std::nullopt;
    // The first closing parenthesis ends the arguments, so they cannot nest.
    const auto end = rest.find(')');
    if (end == rest.npos)
        return std::nullopt;
    // The text moves only here, once all has matched; on failure the caller still has it whole.
    text = rest.substr(end + 1);
    return rest.substr(1, end - 1);
}

// Clears `ok` when the name is unknown or the count of values does not fit it, and never sets it,
// so the caller must start with true.
cairo_matrix_t matrixOf(std::string_view name, const std::vector<double>& values, bool& ok)
{
    cairo_matrix_t matrix;
    cairo_matrix_init_identity(&matrix);
    const std::size_t count = values.size();
    const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180; };
    if (name == "matrix" && count == 6) {
        cairo_matrix_init(&matrix, values[0], values[1], values[2], values[3], values[4], values[5]);
    } else if (name == "translate" && (count == 1 || count == 2)) {
        // A single value moves along x alone, whereas a single scale below applies to both axes.
        cairo_matrix_init_translate(&matrix, values[0], count == 2 ? values[1] : 0);
    } else if (name == "scale" && (count == 1 || count == 2)) {
        cairo_matrix_init_scale(&matrix, values[0], count == 2 ? values[1] : values[0]);
    } else if (name == "rotate" && (count == 1 || count == 3)) {
        const double x = count == 3 ? values[1] : 0;
        const double y = count == 3 ? values[2] : 0;
        // Cairo applies the call added last to a point first: the centre is moved to the origin,
        // turned about, then moved back, so (x, y) itself stays in place.
        cairo_matrix_init_translate(&matrix, x, y);
        cairo_matrix_rotate(&matrix, radians(values[0]));
        cairo_matrix_translate(&matrix, -x, -y);
    } else if (name == "skewX" && count == 1) {
        cairo_matrix_init(&matrix, 1, 0, std::tan(radians(values[0])), 1, 0, 0);
    } else if (name == "skewY" && count == 1) {
        cairo_matrix_init(&matrix, 1, std::tan(radians(values[0])), 0, 1, 0, 0);
    } else {
        ok = false;
    }
    return matrix;
}

} // namespace

void NumberReader::skipBlanks()
{
    while (!m_text.empty() && isBlank(m_text.front()))
        m_text.remove_prefix(1);
}

// Passes at most one comma. In "1,,2" the second stays, and the number expected there fails.
void NumberReader::skipSeparator()
{
    skipBlanks();
    if (!m_text.empty() && m_text.front() == ',') {
        m_text.remove_prefix(1);
        skipBlanks();
    }
}

bool NumberReader::atEnd()
{
    skipBlanks();
    return m_text.empty();
}

char NumberReader::peek()
{
    skipBlanks();
    // The zero at the end matches no command, digit or sign, so callers need no separate test for
    // it.
    return m_text.empty() ? '\0' : m_text.front();
}

std::optional<double> NumberReader::number()
{
    skipBlanks();
    std::string_view text = m_text;
    // from_chars does not accept a leading plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    // A number starts with a sign, a digit or a point; from_chars alone would also read "inf" and "nan".
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || !(digits.front() == '.' || (digits.front() >= '0' && digits.front() <= '9')))
        return std::nullopt;
    double value = 0;
    // Stops at the first character that cannot continue the number, which lets numbers touch:
    // "10-20" is 10 then -20, and "1.5.5" is 1.5 then .5. A value too large for a double is an
    // error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || !std::isfinite(value))
        return std::nullopt;
    // Measured from m_text and not from `text`, so that a plus that was passed over is removed
    // too.
    m_text.remove_prefix(static_cast<std::size_t>(end - m_text.data()));
    return value;
}

std::optional<bool> NumberReader::flag()
{
    // Takes one character only, unlike number(), which would read "01" as a single 1.
    const char c = peek();
    if (c != '0' && c != '1')
        return std::nullopt;
    advance();
    return c == '1';
}

// Empty text gives an empty list, which is a success; callers that need values check the count.
std::optional<std::vector<double>> numbers(std::string_view text)
{
    NumberReader reader(text);
    std::vector<double> values;
    while (!reader.atEnd()) {
        const auto value = reader.number();
        if (!value)
            return std::nullopt;
        values.push_back(*value);
        reader.skipSeparator();
    }
    return values;
}

std::optional<double> length(std::string_view text, double whole)
{
    text = text::trim(text);
    double scale = 1;
    if (text.ends_with('%')) {
        text.remove_suffix(1);
        // 25% of a whole of 200 is 50.
        scale = whole / 100;
    } else if (text.ends_with("px")) {
        text.remove_suffix(2);
    }
    NumberReader reader(text);
    const auto value = reader.number();
    // Whatever follows the number makes the length unreadable, so units other than px and % are
    // refused: "2em" gives nothing.
    if (!value || !reader.atEnd())
        return std::nullopt;
    return *value * scale;
}

std::optional<std::uint32_t> color(std::string_view text)
{
    text = text::trim(text);
    if (text.starts_with('#'))
        return hexColor(text.substr(1));
    if (const auto arguments = call(text, "rgb"); arguments && text::trim(text).empty())
        return rgbFunction(*arguments);
    for (const auto& [name, rgb] : NAMES) {
        if (text == name)
            return rgb;
    }
    return std::nullopt;
}

std::optional<cairo_matrix_t> transform(std::string_view text)
{
    cairo_matrix_t result;
    cairo_matrix_init_identity(&result);
    text = text::trim(text);
    // Empty text leaves the identity, which counts as read.
    while (!text.empty()) {
        const auto open = text.find('(');
        if (open == text.npos)
            return std::nullopt;
        const std::string_view name = text::trim(text.substr(0, open));
        // Also moves the text past the closing parenthesis, which is what brings the loop to its
        // end.
        const auto arguments = call(text, name);
        const auto values = arguments ? numbers(*arguments) : std::nullopt;
        if (!values)
            return std::nullopt;
        bool ok = true;
        const cairo_matrix_t step = matrixOf(name, *values, ok);
        if (!ok)
            return std::nullopt;
        // Each transform of the list applies within the ones before it.
        cairo_matrix_t combined;
        // Cairo applies the first operand first. With "translate(10) scale(2)", x = 1 is doubled
        // to 2 and then moved to 12.
        cairo_matrix_multiply(&combined, &step, &result);
        result = combined;
        text = text::trim(text);
        if (text.starts_with(','))
            text = text::trim(text.substr(1));
    }
    return result;
}

// Takes both "url(#id)" and a bare "#id" and returns the id as a view into the caller's text. Only
// references within the document are read: one that does not begin with "#" gives nothing, nor
// does a "#" with no name after it.
std::optional<std::string_view> reference(std::string_view text)
{
    text = text::trim(text);
    if (auto inside = call(text, "url")) {
        if (!text::trim(text).empty())
            return std::nullopt;
        text = text::trim(*inside);
    }
    if (!text.starts_with('#') || text.size() < 2)
        return std::nullopt;
    return text.substr(1);
}

} // namespace glisk::svg
