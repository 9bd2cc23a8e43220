/*
 * Shapes text with Pango, then measures, hit-tests and draws the result. The constructor turns
 * text and format into a Request in Pango units at the reference size, and equal requests share
 * one Shaped from the runtime's RecentCache. The real font size survives only in `m_unit`: lengths
 * going out are multiplied by it, and points coming in are divided by it. Calls into Pango need
 * the lock from Fonts, while width(), height() and ink() only read rectangles stored when the text
 * was shaped.
 */
#include "runtime/text/TextLayout.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/text/Fonts.hpp"
#include "runtime/text/Owned.hpp"
#include "runtime/text/RecentCache.hpp"

#include <pango/pangocairo.h>

#include <cmath>

namespace glisk {
namespace {

// Pango counts PANGO_SCALE units to a pixel, so this is 64 pixels.
constexpr int REFERENCE_SIZE = 64 * PANGO_SCALE;
constexpr int REGULAR_WEIGHT = 400;
/// Keeps the longest line within Pango's integer coordinates.
constexpr std::size_t MAX_CHARACTERS = 16000;
// Leaves converted lengths well inside a 32-bit int, which ends near 2.1e9.
constexpr double MAX_UNITS = 1e9;
// Both are in pixels at the reference size: 6.4 below the baseline, and 3.84 thick.
constexpr double UNDERLINE_OFFSET = 0.1 * REFERENCE_SIZE / PANGO_SCALE;
constexpr double UNDERLINE_THICKNESS = 0.06 * REFERENCE_SIZE / PANGO_SCALE;

using Attributes = Owned<PangoAttrList, pango_attr_list_unref>;

/// The last reference to a layout may go on any thread.
void releaseLayout(PangoLayout* layout)
{
    // This can run while the same thread already holds the lock, as when shape() discards its
    // first attempt, so the lock has to allow being taken again.
    const auto lock = Fonts::lockLibraries();
    g_object_unref(layout);
}

// At size 16 a unit is 16 / 65536 pixels, so 10 pixels become 40960 units.
int toUnits(double pixels, double unit)
{
    return toInt(std::clamp(pixels / unit, -MAX_UNITS, MAX_UNITS));
}

Rect toPixels(const PangoRectangle& box, double unit)
{
    return {box.x * unit, box.y * unit, box.width * unit, box.height * unit};
}

// Justify maps to left, and shape() switches the justifying on separately.
PangoAlignment pangoAlignment(TextAlign align)
{
    return align == TextAlign::Center  ? PANGO_ALIGN_CENTER
           : align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                       : PANGO_ALIGN_LEFT;
}

PangoAttribute* colorAttribute(std::uint32_t rgb)
{
    // Pango's channels have 16 bits. Multiplying by 0x101 repeats the byte, so 0x80 becomes 0x8080
    // and 0xFF becomes the full 0xFFFF.
    const auto channel = [rgb](int shift) { return static_cast<guint16>((rgb >> shift & 0xFF) * 0x101); };
    return pango_attr_foreground_new(channel(16), channel(8), channel(0));
}

const PangoAttribute* attributeOf(const PangoGlyphItem& run, PangoAttrType type)
{
    // Attributes that do not affect shaping, such as underline and foreground, are kept by Pango
    // in this list of the run.
    for (const GSList* node = run.item->analysis.extra_attrs; node; node = node->next) {
        const auto* attribute = static_cast<const PangoAttribute*>(node->data);
        if (attribute->klass->type == type)
            return attribute;
    }
    return nullptr;
}

/// FreeType refuses giant glyphs, on which Cairo leaks the font and draws nothing more.
bool isTooLargeToTrace(cairo_t* context, double lineHeight)
{
    constexpr double LARGEST_PIXELS = 16'000;
    cairo_matrix_t matrix;
    cairo_get_matrix(context, &matrix);
    // The lengths of the matrix columns are the stretch along each axis, whatever the rotation.
    // The caller must have applied its own scale first, because `lineHeight` is in reference
    // pixels.
    return lineHeight * std::max(std::hypot(matrix.xx, matrix.yx), std::hypot(matrix.xy, matrix.yy)) >
           LARGEST_PIXELS;
}

/// Adds each run of glyphs to the path, and then shows it to `traced`.
void traceRuns(cairo_t* context, PangoLayout* layout, double unit, auto traced)
{
    cairo_save(context);
    // From here on, coordinates are pixels at the reference size. At font size 16 the factor is
    // 0.25.
    cairo_scale(context, unit * PANGO_SCALE, unit * PANGO_SCALE);
    const Owned<PangoLayoutIter, pango_layout_iter_free> cursor(pango_layout_get_iter(layout));
    do {
        const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(cursor.get());
        // Pango ends each line with a null run. `continue` goes to the loop's condition, so the
        // cursor still moves on.
        if (!run)
            continue;
        PangoRectangle box;
        pango_layout_iter_get_run_extents(cursor.get(), nullptr, &box);
        if (isTooLargeToTrace(context, pango_units_to_double(box.height)))
            continue;
        const double left = pango_units_to_double(box.x);
        const double baseline = pango_units_to_double(pango_layout_iter_get_baseline(cursor.get()));
        // The glyph path starts at the current point, which has to be on the baseline.
        cairo_move_to(context, left, baseline);
        pango_cairo_glyph_string_path(context, run->item->analysis.font, run->glyphs);
        // The glyph path holds no underline, so one is added to the same path and takes the run's
        // colour when filled.
        if (attributeOf(*run, PANGO_ATTR_UNDERLINE)) {
            cairo_rectangle(context, left, baseline + UNDERLINE_OFFSET, pango_units_to_double(box.width),
                            UNDERLINE_THICKNESS);
        }
        // fill() paints and so empties the path here, run by run. trace() does nothing, so its
        // path grows over all runs.
        traced(*run);
    } while (pango_layout_iter_next_run(cursor.get()));
    // Restoring brings back the matrix but keeps the path, which is how trace() leaves the
    // outlines to its caller.
    cairo_restore(context);
}

} // namespace

/// All that decides the glyphs and their places. Lengths are Pango units at the reference size.
struct TextLayout::Request
{
    Attributes attributes() const;
    Ref<const Shaped> shape(Fonts& fonts) const;
    // Compares requests as cache keys. Anything that affects shaping has to be a member, or texts
    // that look different would share one layout.
    bool operator==(const Request&) const = default;

    std::string text;
    /// The first is the format of the whole text. Fonts are lists of families, and sizes are ratios.
    std::vector<TextSpan> spans;
    int boldWeight;
    bool kerning;
    TextAlign align;
    // -1 is Pango's value for no wrapping.
    int wrapWidth;
    int indent;
    int leading;
    int letterSpacing;
    std::vector<int> tabStops;
};

struct TextLayout::Shaped
{
    Owned<PangoLayout, releaseLayout> layout;
    PangoRectangle ink;
    PangoRectangle extent;
};

Attributes TextLayout::Request::attributes() const
{
    Attributes list(pango_attr_list_new());
    // Otherwise Pango may show a hyphen that is not in the text where it breaks a word.
    pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(FALSE));
    if (letterSpacing != 0)
        pango_attr_list_insert(list.get(), pango_attr_letter_spacing_new(letterSpacing));
    if (!kerning)
        pango_attr_list_insert(list.get(), pango_attr_font_features_new("kern=0"));

    for (const TextSpan& span : spans) {
        // The list takes ownership of the attribute and puts it after others with the same start.
        // As the whole text's span is added first, a later span that also begins at byte 0
        // overrides it.
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(span.begin);
            attribute->end_index = static_cast<guint>(span.end);
            pango_attr_list_insert(list.get(), attribute);
        };
        const TextStyle& style = span.style;
        if (style.font)
            add(pango_attr_family_new(style.font->c_str()));
        // A ratio of 1.5 gives 96 pixels. The whole text's span has no size and keeps the
        // reference size.
        if (style.size)
            add(pango_attr_size_new_absolute(toInt(*style.size * REFERENCE_SIZE)));
        if (style.bold)
            add(pango_attr_weight_new(static_cast<PangoWeight>(boldWeight)));
        if (style.italic)
            add(pango_attr_style_new(PANGO_STYLE_ITALIC));
        if (style.underline)
            add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (style.color)
            add(colorAttribute(*style.color));
    }
    return list;
}

Ref<const TextLayout::Shaped> TextLayout::Request::shape(Fonts& fonts) const
{
    auto shaped = std::make_shared<Shaped>();
    shaped->layout.reset(pango_layout_new(fonts.context()));
    PangoLayout* layout = shaped->layout.get();

    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    // Relies on the constructor giving the first span a font.
    pango_font_description_set_family(font.get(), spans.front().style.font->c_str());
    pango_font_description_set_absolute_size(font.get(), REFERENCE_SIZE);
    pango_font_description_set_weight(
        font.get(), static_cast<PangoWeight>(spans.front().style.bold ? boldWeight : REGULAR_WEIGHT));
    pango_layout_set_font_description(layout, font.get());
    // The layout takes its own reference, so the temporary list may go at the end of this
    // statement.
    pango_layout_set_attributes(layout, attributes().get());
    // With automatic direction, right-to-left text would swap the meaning of left and right
    // alignment.
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_alignment(layout, pangoAlignment(align));
    pango_layout_set_justify(layout, align == TextAlign::Justify);
    // Breaks between words, and inside a word only when it is too long for a line.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout, wrapWidth);
    pango_layout_set_indent(layout, indent);
    pango_layout_set_spacing(layout, leading);
    if (!tabStops.empty()) {
        const int count = static_cast<int>(tabStops.size());
        // FALSE means that the stops are in Pango units, not pixels.
        const Owned<PangoTabArray, pango_tab_array_free> tabs(pango_tab_array_new(count, FALSE));
        for (int i = 0; i < count; ++i)
            pango_tab_array_set_tab(tabs.get(), i, PANGO_TAB_LEFT, tabStops[i]);
        pango_layout_set_tabs(layout, tabs.get());
    }
    pango_layout_set_text(layout, text.c_str(), -1);

    // Some character has no glyph, so the text is shaped afresh once loadFallback() reports
    // success. It must not report success forever, or this recursion would not end.
    if (pango_layout_get_unknown_glyphs_count(layout) > 0 && fonts.loadFallback())
        return shape(fonts);
    pango_layout_get_extents(layout, &shaped->ink, &shaped->extent);
    return shaped;
}

TextLayout::TextLayout(const RichText& text, const TextFormat& format, std::optional<double> wrapWidth)
{
    Fonts& fonts = runtime().state<Fonts>();
    const auto lock = Fonts::lockLibraries();
    // A size of zero would make `m_unit` zero, and toUnits() divides by it.
    const double size = std::max(1.0, format.size);
    m_unit = size / REFERENCE_SIZE;

    const TextStyle whole{.bold = format.bold,
                          .italic = format.italic,
                          .underline = format.underline,
                          .font = fonts.familiesFor(format.font)};
    Request request{.text = text::substring(text.text, 0, MAX_CHARACTERS),
                    .spans = {{0, text.text.size(), whole}},
                    .boldWeight = std::clamp(format.boldWeight, 100, 1000),
                    .kerning = format.kerning,
                    .align = text.align.value_or(format.align),
                    .wrapWidth = wrapWidth ? std::max(1, toUnits(*wrapWidth, m_unit)) : -1,
                    .indent = toUnits(format.indent, m_unit),
                    .leading = toUnits(format.leading, m_unit),
                    .letterSpacing = toUnits(format.letterSpacing, m_unit)};
    // Taken by value, because the font and size are rewritten for the request and the caller's
    // text must stay as it is.
    for (TextSpan span : text.spans) {
        if (span.style.font)
            span.style.font = fonts.familiesFor(*span.style.font);
        // From pixels to a ratio: 24 in a field of size 16 becomes 1.5. Doubling both sizes gives
        // the same ratio, so the same shaped text can serve.
        if (span.style.size)
            *span.style.size /= size;
        request.spans.push_back(std::move(span));
    }
    for (const double stop : format.tabStops)
        request.tabStops.push_back(toUnits(stop, m_unit));

    auto& cache = runtime().state<RecentCache<Request, Ref<const Shaped>>>();
    // Sharing also matters to operator==, which compares the pointer to the shaped text and not
    // the glyphs.
    m_shaped = cache.get(request, [&] { return request.shape(fonts); });
}

double TextLayout::width() const
{
    return m_shaped->extent.width * m_unit;
}

double TextLayout::height() const
{
    return m_shaped->extent.height * m_unit;
}

int TextLayout::lineCount() const
{
    const auto lock = Fonts::lockLibraries();
    return pango_layout_get_line_count(m_shaped->layout.get());
}

Rect TextLayout::ink() const
{
    // The line boxes hold the underlines, and the margin holds what slanting adds.
    const double slant = 0.2 * REFERENCE_SIZE * m_unit;
    // The sideways margin is a fifth of the font size, or 3.2 pixels at size 16.
    return toPixels(m_shaped->ink, m_unit).united(toPixels(m_shaped->extent, m_unit)).inflated(slant, 0);
}

Rect TextLayout::caretAt(std::size_t offset) const
{
    const auto lock = Fonts::lockLibraries();
    PangoLayout* layout = m_shaped->layout.get();
    // The caller's text may be longer than what was shaped, which ends at MAX_CHARACTERS, so
    // offsets beyond it give the caret at the end.
    const std::size_t end = std::string_view(pango_layout_get_text(layout)).size();
    PangoRectangle caret;
    pango_layout_get_cursor_pos(layout, static_cast<int>(std::min(offset, end)), &caret, nullptr);
    return toPixels(caret, m_unit);
}

std::size_t TextLayout::offsetAt(Point point) const
{
    const auto lock = Fonts::lockLibraries();
    PangoLayout* layout = m_shaped->layout.get();
    int offset = 0;
    int trailing = 0;
    // For a point outside the text Pango still fills in the closest position, so the return value
    // is not needed.
    pango_layout_xy_to_index(layout, toUnits(point.x, m_unit), toUnits(point.y, m_unit), &offset, &trailing);
    const char* text = pango_layout_get_text(layout);
    // `offset` is where the character that was hit begins, and `trailing` is how many characters
    // to go on when the point is in its later half. Stepping by characters stays on a UTF-8
    // boundary: in "aé", the right half of "é" gives 1 and then 3.
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text + offset, trailing) - text);
}

void TextLayout::trace(cairo_t* context) const
{
    const auto lock = Fonts::lockLibraries();
    traceRuns(context, m_shaped->layout.get(), m_unit, [](const PangoGlyphItem&) {});
}

void TextLayout::fill(cairo_t* context, std::uint32_t color) const
{
    const auto lock = Fonts::lockLibraries();
    // Wraps the default colour as an attribute, so that runs with and without their own colour are
    // read alike.
    const Owned<PangoAttribute, pango_attribute_destroy> plain(colorAttribute(color));
    traceRuns(context, m_shaped->layout.get(), m_unit, [&](const PangoGlyphItem& run) {
        const PangoAttribute* own = attributeOf(run, PANGO_ATTR_FOREGROUND);
        const PangoColor& ink = reinterpret_cast<const PangoAttrColor*>(own ? own : plain.get())->color;
        cairo_set_source_rgb(context, ink.red / 65535.0, ink.green / 65535.0, ink.blue / 65535.0);
        // Filling also clears the path, so the next run starts empty. A path left on the context
        // before fill() would be painted along with the first run.
        cairo_fill(context);
    });
}

} // namespace glisk
