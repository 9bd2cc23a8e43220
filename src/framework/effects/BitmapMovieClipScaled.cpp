/*
 * Draws a clip at the product of its ancestors' scales and files the pictures under an id that
 * names that scale. initialize measures the scale and sets the id before the base class starts;
 * once the pictures are ready, onReady divides the instance's own scale by the measured one, so
 * that the ancestors don't enlarge the pixels a second time.
 */
#include "framework/effects/BitmapMovieClipScaled.hpp"

#include "framework/utils/UtilsMovieClip.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"

#include <cmath>

namespace glisk {

namespace {

// Scales of 1.25 and 0.5 give "_125x50". Scales that differ by less than a hundredth can share a
// suffix, and then share pictures.
std::string suffixFor(double scaleX, double scaleY)
{
    return fmt::format("_{}x{}", toInt(100 * scaleX), toInt(100 * scaleY));
}

} // namespace

std::int64_t BitmapMovieClipScaled::generateScaled(const std::string& classId, double scaleX, double scaleY,
                                                   const ClassScope* domain)
{
    const auto model = make<BitmapMovieClipScaled>();
    model->globalScaleX = scaleX;
    model->globalScaleY = scaleY;
    return generate(classId, domain, classId + suffixFor(scaleX, scaleY), model.get());
}

double BitmapMovieClipScaled::getScaleX(const DisplayObject& clip, double scale)
{
    // Climbs one parent per call, and abs drops mirroring: a clip at -0.5 in a parent at 2 below
    // the root gives 0.5, then 1.
    return clip.parent() ? getScaleX(*clip.parent(), std::abs(scale * clip.scaleX())) : scale;
}

double BitmapMovieClipScaled::getScaleY(const DisplayObject& clip, double scale)
{
    return clip.parent() ? getScaleY(*clip.parent(), std::abs(scale * clip.scaleY())) : scale;
}

Ref<BitmapData> BitmapMovieClipScaled::getCurBmpScaled(double scaleX, double scaleY)
{
    const std::string scaledId = UtilsMovieClip::convertToID(idClass + suffixFor(scaleX, scaleY));
    if (!isGenerated(scaledId))
        generateScaled(idClass, scaleX, scaleY);
    const auto record = recordOf(scaledId, indFr);
    return record ? record->bmp : nullptr;
}

void BitmapMovieClipScaled::initialize()
{
    idDisplayList = idClass + getScale();
    // Registered before the base initialisation, so that a READY sent during it is not missed.
    addEventListener(BitmapMovieClipEvent::READY, {this, &BitmapMovieClipScaled::onReady});
    Log::trace("BMCScaled::init:{}", idDisplayList);
    BitmapMovieClip::initialize();
}

const BitmapMovieClipDescription* BitmapMovieClipScaled::checkHasXML()
{
    m_attachWithBounds = false;
    return nullptr;
}

RasterizedInfos BitmapMovieClipScaled::callConverter(RasterizeMgr& rasterizer, const std::optional<Rect>&)
{
    return BitmapMovieClip::callConverter(rasterizer, std::nullopt);
}

void BitmapMovieClipScaled::onReady()
{
    removeEventListener(BitmapMovieClipEvent::READY, {this, &BitmapMovieClipScaled::onReady});
    // Kept from the first time on, so that a later READY starts again from the placed scale: 1 /
    // 1.25 gives 0.8 each time, not 0.64 the second time.
    if (!m_placedScale)
        m_placedScale = {scaleX(), scaleY()};
    setScaleX(m_placedScale->x / globalScaleX);
    setScaleY(m_placedScale->y / globalScaleY);
}

std::string BitmapMovieClipScaled::getScale()
{
    globalScaleX = parent() ? getScaleX(*parent(), 1) : 1;
    globalScaleY = parent() ? getScaleY(*parent(), 1) : 1;
    // Rejects a product that is zero, subnormal, infinite or NaN, since onReady divides by both
    // scales.
    if (!std::isnormal(globalScaleX * globalScaleY)) {
        Log::warning("BitmapMovieClipScaled: {} is drawn unscaled: its ancestors' matrix is singular",
                     idClass);
        globalScaleX = globalScaleY = 1;
    }
    return suffixFor(globalScaleX, globalScaleY);
}

} // namespace glisk
