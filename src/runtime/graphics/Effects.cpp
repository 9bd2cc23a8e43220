/*
 * Changes the pixels of a Surface in place, by a Filter or by a ColorTransform. A blur repeats a
 * pass along the rows and then one down the columns; both take their box from BlurBox and work
 * from running sums, so a wide blur costs hardly more per pixel than a narrow one. Colour changes
 * go through a matrix of four rows, except that plain offsets on an opaque surface take a shorter
 * integer path. A blur cannot write outside its surface, so the room it spreads into has to be
 * there beforehand; filterRect() tells how much that is.
 */
#include "runtime/graphics/Effects.hpp"

#include "runtime/graphics/Surface.hpp"

#include <vector>

// The loops in this file are plain so that the compiler can vectorise them.

namespace glisk {

namespace {

/// For values that are not negative. std::lround is a call, which would keep the pixel loops from
/// vectorising.
[[gnu::always_inline]] inline int rounded(float value)
{
    return static_cast<int>(value + 0.5F); // NOLINT(bugprone-incorrect-roundings)
}

constexpr int CHANNELS = 4;
constexpr double WIDEST_BLUR = 1024;
constexpr int MOST_PASSES = 15;

using Byte = std::uint8_t;

/// A box of any width: whole pixels on each side of the centre, and a share of the next one.
struct BlurBox
{
    explicit BlurBox(double size)
    {
        // A size of 4 gives a radius of 1, an edge of 0.5 and a weight of 0.25: three whole pixels
        // and two halves make up the four. A size up to 1, or one that is not a number, becomes a
        // width of 1, which changes nothing.
        const double width = size > 1 ? std::min(size, WIDEST_BLUR) : 1;
        radius = static_cast<int>((width - 1) / 2);
        edge = static_cast<float>((width - 1) / 2 - radius);
        weight = static_cast<float>(1 / width);
    }

    // How far one pass carries a colour, counting a partly covered pixel as a whole one: 2 for a
    // size of 4, and 0 for a size of 1.
    int reach() const { return radius + (edge > 0 ? 1 : 0); }

    // `sum` adds up the whole pixels and `ends` the two partly covered ones. The weights come to 1
    // together, so an average of bytes still fits in a byte.
    Byte average(int sum, int ends) const
    {
        return static_cast<Byte>(
            rounded((static_cast<float>(sum) + static_cast<float>(ends) * edge) * weight));
    }

    int radius;
    float edge;
    float weight;
};

// Both filterRect() and apply() take the count from here, so the room set aside agrees with the
// passes that run. A negative count means none.
int passesOf(const BlurFilter& blur)
{
    return std::clamp(blur.passes, 0, MOST_PASSES);
}

// Averages each row by subtracting two running totals, which takes the same few steps for any
// radius. The row is first copied with a margin on both sides, so that the inner loop needs no
// tests at the ends and can overwrite the row as it goes.
void blurAcross(Surface& surface, const BlurBox box)
{
    const int width = surface.width();
    const int margin = box.radius + 1;
    const int count = width * CHANNELS;
    const int span = (2 * box.radius + 1) * CHANNELS;
    // The margins start as zeros and only the middle is overwritten by each row, so around a
    // surface that is not opaque they stay transparent.
    std::vector<Pixel> padded(width + 2 * margin);
    std::vector<int> runningTotals(padded.size() * CHANNELS);
    const auto* in = reinterpret_cast<const Byte*>(padded.data());
    int* totals = runningTotals.data();

    for (int y = 0; y < surface.height(); ++y) {
        Pixel* row = surface.row(y);
        std::copy_n(row, width, padded.begin() + margin);
        if (surface.opaque()) {
            std::fill_n(padded.begin(), margin, row[0]);
            std::fill_n(padded.rbegin(), margin, row[width - 1]);
        }
        const int length = static_cast<int>(runningTotals.size());
        std::copy_n(in, length, totals);
        // Each total adds to the one a whole pixel earlier, which keeps the four channels apart.
        for (int i = CHANNELS; i < length; ++i)
            totals[i] += totals[i - CHANNELS];

        auto* __restrict out = reinterpret_cast<Byte*>(row);
        // With a radius of 1 the margin is 2, so output pixel 0 lies at padded pixel 2. The
        // difference of totals covers padded pixels 1 to 3, and the two ends are pixels 0 and 4.
        for (int i = 0; i < count; ++i)
            out[i] = box.average(totals[i + span] - totals[i], in[i] + in[i + span + CHANNELS]);
    }
}

// Keeps one sum per column and channel and moves it down a row at a time, so that memory is read
// along rows and not along columns.
void blurDown(Surface& surface, const BlurBox box)
{
    const int height = surface.height();
    const int count = surface.width() * CHANNELS;
    const std::vector<Byte> nothing(count);
    // Rows are overwritten while the box still needs them, so the last few are kept.
    Surface kept(surface.width(), box.radius + 2);
    // Gives a row as it was before this pass. Rows up to `current` may be overwritten already and
    // come from `kept`; the furthest one needed is radius + 1 above, so together with the current
    // row radius + 2 rows are enough. A row outside is transparent, or the nearest edge row if the
    // surface is opaque.
    const auto original = [&](int y, int current) {
        if (!surface.opaque() && (y < 0 || y >= height))
            return nothing.data();
        y = std::clamp(y, 0, height - 1);
        return reinterpret_cast<const Byte*>(y <= current ? kept.row(y % kept.height()) : surface.row(y));
    };

    std::vector<int> columnSums(count);
    int* __restrict sums = columnSums.data();
    for (int y = -box.radius; y <= box.radius; ++y) {
        // No row has been overwritten yet, and -1 makes every read go to the surface itself.
        const Byte* in = original(y, -1);
        for (int i = 0; i < count; ++i)
            sums[i] += in[i];
    }
    for (int y = 0; y < height; ++y) {
        // This has to come before the three lookups, since near the top edge they can ask for the
        // current row.
        std::copy_n(surface.row(y), surface.width(), kept.row(y % kept.height()));
        const Byte* above = original(y - box.radius - 1, y);
        const Byte* leaving = original(y - box.radius, y);
        const Byte* below = original(y + box.radius + 1, y);
        auto* __restrict out = reinterpret_cast<Byte*>(surface.row(y));
        for (int i = 0; i < count; ++i) {
            out[i] = box.average(sums[i], above[i] + below[i]);
            // The window for the next row gains the row below and loses its topmost whole one.
            // `above` was never in the sum, as it only counts by its edge share.
            sums[i] += below[i] - leaving[i];
        }
    }
}

void apply(Surface& surface, const BlurFilter& blur)
{
    const BlurBox across(blur.blurX);
    const BlurBox down(blur.blurY);
    for (int pass = 0; pass < passesOf(blur); ++pass) {
        if (across.reach() > 0)
            blurAcross(surface, across);
        if (down.reach() > 0)
            blurDown(surface, down);
    }
}

// Colours are stored multiplied by alpha, while the matrix is meant for plain ones, so each pixel
// is divided by its alpha, mixed, and multiplied by its new alpha.
void apply(Surface& surface, const ColorMatrixFilter& filter)
{
    std::array<float, 20> m{};
    std::ranges::transform(filter.matrix, m.begin(), [](double value) {
        // Weights that are not numbers become 0 and huge ones are cut, so that the sums below stay
        // finite and can be converted to integers.
        return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -1e6, 1e6));
    });
    const float leastAlpha = surface.opaque() ? 255 : 0;
    const int width = surface.width();

    for (int y = 0; y < surface.height(); ++y) {
        Pixel* row = surface.row(y);
        for (int x = 0; x < width; ++x) {
            const auto channel = [pixel = row[x]](int shift) {
                return static_cast<float>(static_cast<int>(pixel >> shift & 0xFF));
            };
            const float a = channel(24);
            // The tiny addend avoids a division by zero: a fully transparent pixel gives colours
            // of 0. With an alpha of 128, a stored 64 becomes about 127.5.
            const float straighten = 255 / (a + 1e-6F);
            const float r = channel(16) * straighten;
            const float g = channel(8) * straighten;
            const float b = channel(0) * straighten;
            // Limits the result to between `least` and 255, which rounded() and the packing into
            // bytes rely on. For an opaque surface the least alpha is 255, so it stays opaque
            // whatever the matrix says.
            const auto mix = [&](int at, float least) {
                const float value = m[at] * r + m[at + 1] * g + m[at + 2] * b + m[at + 3] * a + m[at + 4];
                const float raised = value > least ? value : least;
                return raised < 255 ? raised : 255;
            };
            const auto whole = [](float value) { return static_cast<Pixel>(rounded(value)); };
            const float alpha = mix(15, leastAlpha);
            const float share = alpha * (1.0F / 255);
            row[x] = whole(alpha) << 24 | whole(mix(0, 0) * share) << 16 | whole(mix(5, 0) * share) << 8 |
                     whole(mix(10, 0) * share);
        }
    }
}

/// For opaque pixels only, whose colours are not multiplied.
void addToColors(Surface& surface, const ColorTransform& color)
{
    const auto whole = [](double offset) { return nearestPixel(std::clamp(offset, -255.0, 255.0)); };
    const int red = whole(color.redOffset);
    const int green = whole(color.greenOffset);
    const int blue = whole(color.blueOffset);
    for (int y = 0; y < surface.height(); ++y) {
        std::transform(surface.row(y), surface.row(y) + surface.width(), surface.row(y), [=](Pixel pixel) {
            const auto raised = [pixel](int shift, int offset) {
                // The sum lies between -255 and 510 and so fits 16 bits. A negative one wraps
                // around in unsigned arithmetic, and the cast brings it back: 16 with an offset of
                // -32 gives -16, which is then raised to 0.
                const auto sum = static_cast<std::int16_t>((pixel >> shift & 0xFF) + offset);
                return static_cast<Pixel>(std::clamp<std::int16_t>(sum, 0, 255)) << shift;
            };
            return OPAQUE_BLACK | raised(16, red) | raised(8, green) | raised(0, blue);
        });
    }
}

} // namespace

Rect filterRect(const Filter& filter, const Rect& input)
{
    const auto* blur = std::get_if<BlurFilter>(&filter);
    if (!blur)
        return input;
    // Every pass spreads by the full reach: a size of 4 run 3 times adds 6 pixels on each side.
    return input.inflated(BlurBox(blur->blurX).reach() * passesOf(*blur),
                          BlurBox(blur->blurY).reach() * passesOf(*blur));
}

Filter scaledFilter(const Filter& filter, double scale)
{
    const auto* blur = std::get_if<BlurFilter>(&filter);
    // Only the sizes are lengths. The number of passes and the colour matrix do not depend on the
    // scale.
    return blur ? BlurFilter{blur->blurX * scale, blur->blurY * scale, blur->passes} : filter;
}

void applyEffect(Surface& surface, const Filter& filter)
{
    // The blurs read the first and last pixel of a row and clamp to the last row, which an empty
    // surface does not have.
    if (!surface.box().isEmpty())
        std::visit([&](const auto& kind) { apply(surface, kind); }, filter);
}

void applyEffect(Surface& surface, const ColorTransform& color)
{
    // The alpha fields need no look here, because an opaque surface keeps its alpha of 255 either
    // way.
    if (surface.opaque() && color.redMultiplier == 1 && color.greenMultiplier == 1 &&
        color.blueMultiplier == 1)
        return addToColors(surface, color);
    apply(surface, ColorMatrixFilter{{color.redMultiplier,
                                      0,
                                      0,
                                      0,
                                      color.redOffset, //
                                      0,
                                      color.greenMultiplier,
                                      0,
                                      0,
                                      color.greenOffset, //
                                      0,
                                      0,
                                      color.blueMultiplier,
                                      0,
                                      color.blueOffset, //
                                      0,
                                      0,
                                      0,
                                      color.alphaMultiplier,
                                      color.alphaOffset}});
}

} // namespace glisk
