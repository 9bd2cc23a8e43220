/*
 * Gives access to a pixel buffer whose surface holds premultiplied pixels, while colours come in
 * and go out unpremultiplied. A decoded picture starts as its file alone, and pixels() turns it
 * into a surface on first need, so the other methods must reach the surface through pixels(). Each
 * change to the buffer ends in changed(), which makes the bitmaps that show it redraw. Drawing a
 * display object goes through paint(), which has a quicker way for the stage.
 */
#include "runtime/graphics/BitmapData.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/graphics/Effects.hpp"
#include "runtime/graphics/ImageCodec.hpp"
#include "runtime/graphics/Painter.hpp"
#include "runtime/graphics/RasterCache.hpp"

namespace glisk {

namespace {

constexpr int LONGEST_SIDE = 32767;
// 33,554,432 pixels: 8192 x 4096 just fits, and one more row does not.
constexpr std::int64_t MOST_PIXELS = 1 << 25;
constexpr double MOST_REDUCTION = 2.01;

Pixel pixelFor(const Surface& surface, std::uint32_t argb)
{
    // On an opaque surface the colour's own alpha is overridden; otherwise its channels are scaled
    // by it.
    return surface.opaque() ? argb | OPAQUE_BLACK : premultiplied(argb);
}

void paintWith(RasterCache* cache, Surface& target, const DisplayObject& source, const Matrix& matrix,
               double alpha)
{
    Painter painter(target, {.cache = cache});
    painter.addContent(source, {matrix, target.box(), alpha});
    painter.paint();
}

/// Paints larger by `reduction` and shrinks the result, a band at a time so that little memory is needed.
void paintReduced(RasterCache& cache, Surface& target, const DisplayObject& source, const Matrix& matrix,
                  Point reduction, double alpha)
{
    constexpr int BAND_HEIGHT = 32;
    const int width = nearestPixel(target.width() * reduction.x);
    const int height = nearestPixel(target.height() * reduction.y);
    for (int top = 0; top < target.height(); top += BAND_HEIGHT) {
        // The last band may be shorter: a target of 100 rows ends with rows 96 to 100.
        const PixelBox band = target.box().intersection({0, top, target.width(), top + BAND_HEIGHT});
        // With a row to spare on either side, for the filter.
        const int first = std::max(nearestPixel(band.top * reduction.y) - 1, 0);
        // With a reduction of 2 and a height of 200, the band from 32 to 64 takes the larger
        // picture's rows 63 to 129. The limits keep the spare rows inside the picture.
        const int last = std::min(nearestPixel(band.bottom * reduction.y) + 1, height);
        // Enlarges, then moves the band's first row to 0; `back` undoes the two in reverse order.
        const Matrix toBand = Matrix::scaling(reduction.x, reduction.y).then(Matrix::translation(0, -first));
        const Matrix back =
            Matrix::translation(0, first).then(Matrix::scaling(1 / reduction.x, 1 / reduction.y));
        Surface shown(width, last - first);
        // Painted at full alpha, because resample() applies the fade below; passing it here too
        // would fade twice.
        paintWith(&cache, shown, source, matrix.then(toBand), 1);
        target.resample(shown, back, band, alpha, true, true);
    }
}

void paint(Surface& target, const DisplayObject& source, const Matrix& matrix, double alpha)
{
    // The current runtime is checked first, so that a bitmap can be drawn without one.
    if (!Runtime::current() || &source != &runtime().stage())
        return paintWith(nullptr, target, source, matrix, alpha);

    // The screen's pixels are at hand for a picture of the stage, and make it many times quicker. They are at
    // the window's scale, which is cheap to undo unless it is far from the picture's.
    auto& cache = runtime().state<RasterCache>();
    // How much larger the screen shows the stage than the picture does: a screen scale of 1.5 and
    // a matrix scale of 1 give 1.5. At exactly 1 there is nothing to shrink, and the picture is
    // painted directly.
    const Point reduction{cache.screenScale() / matrix.a, cache.screenScale() / matrix.d};
    const auto isSlight = [](double factor) { return factor > 1 && factor <= MOST_REDUCTION; };
    if (isUpright(matrix) && isSlight(reduction.x) && isSlight(reduction.y))
        paintReduced(cache, target, source, matrix, reduction, alpha);
    else
        paintWith(&cache, target, source, matrix, alpha);
}

} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fill)
{
    if (width < 1 || height < 1 || std::max(width, height) > LONGEST_SIDE ||
        std::int64_t{width} * height > MOST_PIXELS)
        throw Error("Cannot make a bitmap of {} x {} pixels", width, height);
    m_surface = std::make_unique<Surface>(width, height);
    // Must come before pixelFor(), which reads this flag.
    m_surface->setOpaque(!transparent);
    if (const Pixel color = pixelFor(*m_surface, fill))
        m_surface->fill(m_surface->box(), color);
}

BitmapData::BitmapData(Surface&& pixels) : m_surface(std::make_unique<Surface>(std::move(pixels))) {}

BitmapData::~BitmapData() = default;

Ref<BitmapData> BitmapData::decode(std::string_view bytes)
{
    // Decoding finds any fault now. Many pictures are loaded and never shown, so only the file is kept.
    auto data = make<BitmapData>(decodeImage(bytes));
    // The size is read from the surface, so this must come before the reset; width() and height()
    // then answer without decoding.
    data->m_file = {std::string(bytes), data->width(), data->height()};
    data->m_surface.reset();
    return data;
}

std::string BitmapData::encodePng() const
{
    return encodePngImage(pixels());
}

int BitmapData::width() const
{
    return m_surface ? m_surface->width() : m_file.width;
}

int BitmapData::height() const
{
    return m_surface ? m_surface->height() : m_file.height;
}

Rect BitmapData::rect() const
{
    return {0, 0, 1.0 * width(), 1.0 * height()};
}

bool BitmapData::transparent() const
{
    return !pixels().opaque();
}

std::uint32_t BitmapData::getPixel32(int x, int y) const
{
    // The bounds are tested first, so a point outside gives 0 without decoding the file.
    return x >= 0 && y >= 0 && x < width() && y < height() ? unpremultiplied(pixels().row(y)[x]) : 0;
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb)
{
    fillRect({1.0 * x, 1.0 * y, 1, 1}, argb);
}

void BitmapData::fillRect(const Rect& area, std::uint32_t argb)
{
    pixels().fill(PixelBox::nearest(area), pixelFor(pixels(), argb));
    changed();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, const ColorTransform& color)
{
    // The width is 0 after dispose().
    if (width() == 0 || !isDrawable(matrix))
        return;
    // Pixels cannot be read and written in one pass, which a source that shows this buffer would do.
    if (color.changesColor() || !m_viewers.empty()) {
        // The source is painted on a layer of its own, and this buffer is touched only by the
        // blend at the end.
        Surface layer(width(), height());
        paint(layer, source, matrix, 1);
        // A plain fade also comes this way when the buffer has viewers, so the layer was painted
        // at alpha 1 and gets its alpha here.
        if (color != ColorTransform{})
            applyEffect(layer, color);
        pixels().blend(layer, 0, 0, pixels().box(), 1);
    } else if (color.alphaMultiplier > 0) {
        // A multiplier of 0.5 fades by half, 1.5 counts as 1, and 0 or less paints nothing.
        paint(pixels(), source, matrix, std::min(color.alphaMultiplier, 1.0));
    }
    changed();
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, bool smoothing)
{
    // The copy is another object, so the second call goes past this test.
    if (&source == this)
        return draw(*clone(), matrix, smoothing);
    if (width() == 0 || source.width() == 0 || !isDrawable(matrix))
        return;
    pixels().resample(source.pixels(), matrix, pixels().box(), 1, smoothing, true);
    changed();
}

void BitmapData::applyFilter(const Filter& filter)
{
    applyEffect(pixels(), filter);
    changed();
}

void BitmapData::colorTransform(const ColorTransform& color)
{
    applyEffect(pixels(), color);
    changed();
}

Rect BitmapData::visibleBounds() const
{
    return pixels().visibleBox(pixels().box()).rect();
}

bool BitmapData::samePixels(const BitmapData& other) const
{
    // Equal boxes come first, as they make the second range as long as the first. The pixels are
    // compared as one run, which relies on rows lying back to back and on row(height()) being its
    // end.
    return pixels().box() == other.pixels().box() &&
           std::equal(pixels().row(0), pixels().row(height()), other.pixels().row(0));
}

Ref<BitmapData> BitmapData::clone() const
{
    return make<BitmapData>(Surface(pixels(), pixels().box()));
}

void BitmapData::dispose()
{
    // An empty surface and not null, since null tells pixels() to decode the file.
    m_surface = std::make_unique<Surface>(0, 0);
    changed();
}

Surface& BitmapData::pixels() const
{
    // Taking the file out of m_file frees its bytes once they are decoded. Even const methods may
    // therefore change both members.
    if (!m_surface)
        m_surface = std::make_unique<Surface>(decodeImage(std::exchange(m_file, {}).bytes));
    return *m_surface;
}

void BitmapData::changed()
{
    for (Bitmap* viewer : m_viewers)
        viewer->invalidate();
}

} // namespace glisk
