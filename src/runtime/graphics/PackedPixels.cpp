/*
 * Packs each row of a surface into spans and paints from those spans directly. A span is a head
 * word followed by one colour for a run, or by every pixel for a mixed stretch; packRow() writes
 * this layout and paintRow() reads it, so the two must change together. The head also records
 * whether the span is opaque, which lets painting at full strength copy pixels and not blend them.
 */
#include "runtime/graphics/PackedPixels.hpp"

// The loops in this file are plain so that the compiler can vectorise them.

namespace glisk {

namespace {

// The top two bits of a head are flags and the other 30 hold the length. A run of 100 opaque
// pixels has the head 0xC0000064 and takes two words in place of 100.
constexpr std::uint32_t ONE_COLOR = 1U << 31;
constexpr std::uint32_t SOLID = 1U << 30;
constexpr std::uint32_t LENGTH = SOLID - 1;
/// A shorter run saves too little to be worth a span of its own.
constexpr int SHORTEST_RUN = 8;
constexpr std::uint32_t FULL = 255;

/// Every channel times `share` / 255, rounded.
Pixel scaled(Pixel pixel, std::uint32_t share)
{
    constexpr Pixel EVERY_OTHER = 0x00FF00FF;
    const auto two = [share](Pixel channels) {
        // Two channels share one multiplication, each with 16 bits to itself. The largest value,
        // 255 * 255 + 128 = 65153, does not spill into its neighbour. Adding the product's own
        // upper byte turns the division by 256 into one by 255: 200 with a share of 128 gives
        // 25728, then 25828, then 100.
        const Pixel product = (channels & EVERY_OTHER) * share + 0x00800080;
        return (product + (product >> 8 & EVERY_OTHER)) >> 8 & EVERY_OTHER;
    };
    return two(pixel) | two(pixel >> 8) << 8;
}

Pixel over(Pixel top, Pixel below)
{
    // Colours must already be multiplied by their alpha. No channel of `top` then exceeds its
    // alpha, and the sum cannot carry into the next channel.
    return top + scaled(below, FULL - (top >> 24));
}

// Most runs are short, and a loop over their last few pixels would cost more than all the rest.
void fill(Pixel* out, int count, Pixel color)
{
    if (count < SHORTEST_RUN)
        return void(std::fill_n(out, count, color));
    // The last block is aligned to the end and may overlap the one before, which does no harm with
    // a single colour. For 20 pixels the blocks start at 0, 8 and 12.
    Pixel* const last = out + count - SHORTEST_RUN;
    for (; out < last; out += SHORTEST_RUN)
        std::fill_n(out, SHORTEST_RUN, color);
    std::fill_n(last, SHORTEST_RUN, color);
}

void paintRun(Pixel* out, int count, Pixel color)
{
    if (isOpaque(color))
        fill(out, count, color);
    else if (color != 0)
        std::transform(out, out + count, out, [color](Pixel below) { return over(color, below); });
}

void paintMixed(Pixel* __restrict out, int count, const Pixel* in, bool solid, std::uint32_t strength)
{
    if (strength < FULL)
        std::transform(in, in + count, out, out,
                       [=](Pixel top, Pixel below) { return over(scaled(top, strength), below); });
    else if (solid)
        std::copy_n(in, count, out);
    else
        std::transform(in, in + count, out, out, over);
}

/// Paints the columns from `left` to `right` of the row that starts at `span`; `out` is the first of them.
void paintRow(Pixel* out, const std::uint32_t* span, int left, int right, std::uint32_t strength)
{
    for (int start = 0; start < right;) {
        const std::uint32_t head = *span++;
        const int length = static_cast<int>(head & LENGTH);
        // Spans left of the wanted part give a count of 0 or less and are only stepped over. For a
        // span at columns 8 to 13 and a wanted part from 10 up to 12, two pixels are painted,
        // starting with the third one stored.
        const int from = std::max(start, left);
        const int count = std::min(start + length, right) - from;
        if (count > 0 && (head & ONE_COLOR))
            paintRun(out + (from - left), count, strength < FULL ? scaled(*span, strength) : *span);
        else if (count > 0)
            paintMixed(out + (from - left), count, span + (from - start), head & SOLID, strength);
        span += head & ONE_COLOR ? 1 : length;
        start += length;
    }
}

/// Answers whether the row is opaque.
bool packRow(std::vector<std::uint32_t>& words, const Pixel* row, const Pixel* end)
{
    bool opaque = true;
    const auto addSpan = [&](std::uint32_t kind, const Pixel* first, const Pixel* last) {
        if (first == last)
            return;
        // A run is stored and tested by its first pixel alone, as the others are equal.
        const Pixel* kept = kind == ONE_COLOR ? first + 1 : last;
        const bool solid = std::all_of(first, kept, isOpaque);
        words.push_back(kind | (solid ? SOLID : 0) | static_cast<std::uint32_t>(last - first));
        words.insert(words.end(), first, kept);
        opaque = opaque && solid;
    };

    // Marks the first pixel not yet in a span. Short runs leave it where it is and so join the
    // mixed stretch, which is written when a long run or the end of the row comes. Three differing
    // pixels, 20 equal ones and two more take 4 + 2 + 3 = 9 words.
    const Pixel* mixed = row;
    while (row != end) {
        const Pixel* next = std::find_if(row, end, [color = *row](Pixel pixel) { return pixel != color; });
        if (next - row >= SHORTEST_RUN) {
            addSpan(0, mixed, row);
            addSpan(ONE_COLOR, row, next);
            mixed = next;
        }
        row = next;
    }
    addSpan(0, mixed, end);
    return opaque;
}

} // namespace

PackedPixels::PackedPixels(const Surface& source) : m_box(source.box())
{
    m_rowStarts.reserve(source.height());
    for (int y = 0; y < source.height(); ++y) {
        m_rowStarts.push_back(static_cast<std::uint32_t>(m_words.size()));
        // With && in place of &=, rows after the first translucent one would not be packed at all.
        m_opaque &= packRow(m_words, source.row(y), source.row(y) + source.width());
    }
    m_words.shrink_to_fit();
}

void PackedPixels::paint(Surface& target, int x, int y, const PixelBox& clip, double alpha) const
{
    const PixelBox part = m_box.moved(x, y).intersection(clip).intersection(target.box());
    if (part.isEmpty())
        return;
    // An alpha of 0.5 becomes 128 of 255, and anything above 1 counts as full.
    const auto strength = static_cast<std::uint32_t>(std::lround(std::min(alpha, 1.0) * FULL));
    // Subtracting x and y turns positions on the target into rows and columns of the packed
    // pixels.
    for (int line = part.top; line < part.bottom; ++line)
        paintRow(target.row(line) + part.left, &m_words[m_rowStarts[line - y]], part.left - x, part.right - x,
                 strength);
}

} // namespace glisk
