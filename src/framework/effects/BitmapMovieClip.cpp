/*
 * Plays a clip from pictures shared under an id instead of from its live content. construct()
 * settles the id and the options. On reaching the stage, initialize() draws the pictures if the id
 * has none and puts a single bitmap in place of all children. From then on indFr is the current
 * frame, and attachFrame() brings its picture into that bitmap. Playback does not use the clip's
 * own timeline but a separate frame handler, which setOnEFPlay() swaps.
 */
#include "framework/effects/BitmapMovieClip.hpp"

#include "framework/effects/BitmapMovieClipShared.hpp"
#include "framework/effects/VornBitmap.hpp"
#include "framework/utils/UtilsMovieClip.hpp"
#include "runtime/core/Log.hpp"

namespace glisk {

BitmapMovieClip::BitmapMovieClip(std::string classId, PixelSnapping pixelSnap, bool isSmooth, bool isStabil)
    : idClass(std::move(classId)), m_pixelAdjust{pixelSnap, isSmooth, isStabil}
{}

void BitmapMovieClip::construct()
{
    VornMovieClip::construct();
    stop();
    id = shared().indBmp++;

    if (idClass.empty()) {
        idClass = UtilsMovieClip::convertToID(className());
    } else if (!isGenerated(idClass)) {
        // An id without pictures is tried in its converted form, and kept as given if that has
        // none either, so that initialize() can still draw it.
        const std::string converted = UtilsMovieClip::convertToID(idClass);
        Log::trace("on trouve pas {}, on essaie {}", idClass, converted);
        if (isGenerated(converted))
            idClass = converted;
    }
    idDisplayList = idClass;

    if (const auto* filed = shared().optionsOf(idDisplayList)) {
        m_pixelAdjust = filed->pixelAdjust.value_or(m_pixelAdjust);
        if (filed->concatMtrx)
            setMatrix(matrix().then(*filed->concatMtrx));
    }
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &BitmapMovieClip::onRemove});
    callAutoInit();
}

void BitmapMovieClip::callAutoInit()
{
    // The listener stays after the first run, so a clip added again goes through initialize() anew
    // and draws its pictures again if they were flushed.
    addEventListener(Event::ADDED_TO_STAGE, {this, &BitmapMovieClip::initialize});
}

void BitmapMovieClip::removeAutoInit()
{
    removeEventListener(Event::ADDED_TO_STAGE, {this, &BitmapMovieClip::initialize});
}

void BitmapMovieClip::initialize()
{
    if (!isGenerated(idDisplayList)) {
        Log::trace("BitmapMovieClip::initialize::{}  {}", name(), numChildren());
        generate(idClass, nullptr, idDisplayList, this);
        // generate() files a dotted id in its other form.
        if (const auto converted = UtilsMovieClip::convertToID(idDisplayList); isGenerated(converted))
            idDisplayList = converted;
    }
    checkHasXML();
    initFrame();
    if (isStartAuto())
        play();
    // Until this is set attachFrame() does nothing, since child 0 may still be the symbol's own
    // content.
    m_initialized = true;
    dispatchEvent(BitmapMovieClipEvent(BitmapMovieClipEvent::READY));
}

void BitmapMovieClip::onRemove()
{
    removeEventListener(Event::REMOVED_FROM_STAGE, {this, &BitmapMovieClip::onRemove});
    setOnEFPlay({});
}

const BitmapMovieClipDescription* BitmapMovieClip::checkHasXML()
{
    const auto& list = shared().xmlDescriptionList;
    const auto* description = list && list->contains(idDisplayList) ? &list->at(idDisplayList) : nullptr;
    m_attachWithBounds = description && !description->bounds.empty();
    return description;
}

void BitmapMovieClip::initFrame()
{
    UtilsMovieClip::removeAll(*this);
    indFr = std::max(indFr, 1);
    const auto bitmap = make<VornBitmap>(nullptr, m_pixelAdjust.pixelSnap, m_pixelAdjust.isSmooth);
    addChild(bitmap);
    attachBmpWithBounds(*bitmap);
    stop();
}

void BitmapMovieClip::attachFrame()
{
    const auto bitmap = m_initialized && numChildren() > 0 ? as<Bitmap>(getChildAt(0)) : nullptr;
    if (!bitmap || !isGenerated(idDisplayList))
        return;
    // A bitmap that has shown nothing has no place yet.
    if (m_attachWithBounds || !bitmap->bitmapData())
        attachBmpWithBounds(*bitmap);
    else
        attachBmpSimple(*bitmap);
}

void BitmapMovieClip::attachBmpSimple(Bitmap& bitmap)
{
    const auto record = recordOf(idDisplayList, indFr);
    bitmap.setBitmapData(record ? record->bmp : nullptr);
    bitmap.setSmoothing(m_pixelAdjust.isSmooth);
}

void BitmapMovieClip::attachBmpWithBounds(Bitmap& bitmap)
{
    attachBmpSimple(bitmap);
    // A frame without a picture leaves the bitmap where it was. A record with x = 12 and y = 5
    // puts it at (-12, -5).
    if (const auto record = recordOf(idDisplayList, indFr))
        bitmap.setPosition({-record->x, -record->y});
}

void BitmapMovieClip::setOnEFPlay(const Listener& handler)
{
    if (m_onEFPlay)
        removeEventListener(Event::ENTER_FRAME, m_onEFPlay);
    if (handler) {
        m_onEFPlay = handler;
        addEventListener(Event::ENTER_FRAME, m_onEFPlay);
    }
}

int BitmapMovieClip::totalFrames() const
{
    const int own = MovieClip::totalFrames();
    // A timeline of more than one frame sets the count itself. With one frame of its own and 12
    // pictures, the clip has 12.
    const Frames* frames = own > 1 ? nullptr : framesOf(idDisplayList);
    return frames && !frames->empty() ? static_cast<int>(frames->size()) : own;
}

void BitmapMovieClip::play()
{
    if (totalFrames() > 1)
        setOnEFPlay({this, &BitmapMovieClip::doActionPlay});
}

void BitmapMovieClip::stop()
{
    setOnEFPlay({});
    MovieClip::stop();
}

void BitmapMovieClip::doActionPlay()
{
    // With 3 frames the sequence is 1, 2, 3, 1.
    indFr = indFr < totalFrames() ? indFr + 1 : 1;
    attachFrame();
}

void BitmapMovieClip::stepTo(int frame)
{
    setOnEFPlay({});
    indFr = frame;
    attachFrame();
}

void BitmapMovieClip::goTo(const FrameRef& frame, bool playing)
{
    // Done before the frame is checked, so a request for an unknown frame still stops playback.
    if (!playing)
        stop();
    const auto* label = std::get_if<std::string>(&frame);
    const auto number = label ? frameOfLabel(*label) : std::get<int>(frame);
    // A number needs a picture, so it is refused while the id is not drawn. A label has to exist,
    // and the id must be drawn as well when stopping. When playing it need not be: the frame is
    // kept in indFr, and initFrame() shows it later.
    const bool valid =
        label ? number && (playing || isGenerated(idDisplayList)) : !!recordOf(idDisplayList, *number);
    if (!valid)
        return Log::trace("BitmapMovieClip: {} has no frame {}", idDisplayList,
                          label ? *label : std::to_string(*number));
    indFr = *number;
    attachFrame();
    if (playing)
        play();
}

Ref<BitmapData> BitmapMovieClip::getCurBmp()
{
    const auto record = getCurBmpDesc();
    return record ? record->bmp : nullptr;
}

Ref<RasterizedInfos> BitmapMovieClip::getCurBmpDesc()
{
    if (!isGenerated(idDisplayList))
        generate(idClass, nullptr, idDisplayList, this);
    return recordOf(idDisplayList, indFr);
}

} // namespace glisk
