/*
 * Draws the frames of a clip into bitmaps and files the records under a display-list id. Both ways
 * in, from a class name through generate or from a live clip through generateFromMovieClip, end in
 * generateFrames, which reserves the id, walks the clip by labels or frame by frame, and stores
 * one record pointer per frame. Frames that show the same picture share a record, and its
 * nbFramesUsed tells how many they are. The pixels come from a RasterizeMgr that lives for one
 * run, reached through the virtual callConverter.
 */
#include "framework/effects/BitmapMovieClipShared.hpp"
#include "framework/effects/RasterizeMgr.hpp"
#include "framework/system/Config.hpp"
#include "framework/tools/ABMCPanelMgr.hpp"
#include "framework/utils/UtilsMovieClip.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/library/ClassScope.hpp"

namespace glisk {

std::int64_t BitmapMovieClip::generate(std::string classId, const ClassScope* domain,
                                       const std::string& idDisplayList, const BitmapMovieClip* model,
                                       bool checkExistsSlow)
{
    // The id is fixed before the filed options may swap classId, so another class can be drawn
    // while its pictures stay under the id the caller asked for.
    const std::string id = UtilsMovieClip::convertToID(idDisplayList.empty() ? classId : idDisplayList);
    if (const auto* filed = shared().optionsOf(classId))
        classId = filed->bmcClassName;
    Log::trace("bmc.generate {}", id);
    // An id already drawn returns 0, as the failures below do: the result is the size in bits of
    // what this call has drawn.
    if (isGenerated(id))
        return 0;

    const Class* found = (domain ? *domain : runtime().classes()).find(classId);
    if (!found) {
        Log::error("BMC::generate Error: there is no class \"{}\" to draw {} from", classId, id);
        return 0;
    }
    const auto clip = as<BitmapMovieClip>(found->create());
    if (!clip) {
        Log::error("BMC::generate Error: {} isn't a BitmapMovieClip", id);
        return 0;
    }
    clip->idDisplayList = id;
    // The scale has to be set before drawing, because callConverter draws with the instance's
    // transform and so puts the scale into the pixels.
    clip->prepareForGeneration(model);
    clip->generateFrames(checkExistsSlow);
    shared().markDrawn(id, *clip);
    return getSize(id);
}

std::int64_t BitmapMovieClip::generateScaled(const std::string& classId, double scaleX, double scaleY,
                                             const ClassScope* domain)
{
    const auto model = make<BitmapMovieClip>();
    model->globalScaleX = scaleX;
    model->globalScaleY = scaleY;
    return generate(classId, domain, classId, model.get());
}

void BitmapMovieClip::generateFromMovieClip(MovieClip& clip, const std::string& bmpId,
                                            PixelSnapping pixelSnap, bool isSmooth, bool isStabil,
                                            const std::optional<Matrix>& qualityMtrx)
{
    if (isGenerated(bmpId)) {
        if (Config::fields().debug)
            Log::trace(
                "WARNING : BitmapMovieClip::generateFromMovieClip:id={} ; bitmap déjà générée, on ignore "
                "cette requête",
                bmpId);
        return;
    }
    // Tested before anything is changed, since the inverse is needed further down to undo the
    // quality matrix on the instances.
    if (qualityMtrx && !qualityMtrx->inverted())
        return Log::error("BitmapMovieClip: {} is not drawn: its quality matrix is singular", bmpId);

    // A BitmapMovieClip draws itself; another clip borrows a temporary drawer, which lends it
    // generateFrames and holds the settings of the run.
    auto drawer = as<BitmapMovieClip>(ref(&clip));
    if (!drawer)
        drawer = make<BitmapMovieClip>(bmpId, pixelSnap, isSmooth);
    drawer->m_pixelAdjust.isStabil = isStabil;
    drawer->idDisplayList = bmpId;

    // try_emplace keeps options that were filed earlier for this id. Their pixel settings, if
    // there are some, take precedence over the arguments for a temporary drawer.
    auto& filed = shared().optionsMap.try_emplace(bmpId, BitmapMovieClipOptions{bmpId}).first->second;
    if (!filed.usePixelAdjust())
        filed.setPixelAdjustParams(pixelSnap, isSmooth, isStabil);
    else if (drawer.get() != &clip)
        drawer->m_pixelAdjust = *filed.pixelAdjust;
    if (qualityMtrx) {
        // The clip is drawn through the quality matrix and the inverse is filed for the instances.
        // With a scale of 2, the pictures get twice the pixels in each direction and concatMtrx
        // shrinks them by 0.5, so the size on screen is unchanged.
        clip.setMatrix(clip.matrix().then(*qualityMtrx));
        filed.concatMtrx = filed.concatMtrx.value_or(Matrix{}).then(*qualityMtrx->inverted());
    }

    drawer->generateFrames(false, &clip);
    shared().markDrawn(bmpId, clip);
    drawer->removeAutoInit();
    drawer->removeEventListener(Event::REMOVED_FROM_STAGE, {drawer.get(), &BitmapMovieClip::onRemove});
}

void BitmapMovieClip::prepareForGeneration(const BitmapMovieClip* model)
{
    if (model) {
        setScaleX(model->globalScaleX);
        setScaleY(model->globalScaleY);
    }
}

void BitmapMovieClip::generateFrames(bool checkExistsSlow, MovieClip* target)
{
    MovieClip& clip = target ? *target : *this;
    // Filed first, so that a request made meanwhile by one of the clip's own frames draws nothing.
    shared().displayList[idDisplayList] = {};
    RasterizeMgr rasterizer(ref(&clip), {}, nullptr, m_pixelAdjust.isStabil);
    // Options are looked up by display-list id here, whereas generate looks for the class to draw
    // under the class id.
    if (const auto* filed = shared().optionsOf(idDisplayList))
        m_options = *filed;
    try {
        Frames frames = clip.labels().empty() ? drawFrameByFrame(clip, rasterizer, checkExistsSlow)
                                              : drawByLabels(clip, rasterizer);
        shared().displayList[idDisplayList] = std::move(frames);
    } catch (...) {
        // Without this, the empty entry filed above would stay after a failure and pass for a
        // finished drawing.
        shared().displayList.erase(idDisplayList);
        throw;
    }
}

BitmapMovieClip::Frames BitmapMovieClip::drawByLabels(MovieClip& clip, RasterizeMgr& rasterizer)
{
    // Frames that no label run covers, such as those before the first label, keep a null record,
    // so readers have to test for it.
    Frames frames(clip.MovieClip::totalFrames());
    const auto& labels = clip.labels();
    for (std::size_t index = 0; index < labels.size(); ++index) {
        const int first = labels[index].frame;
        // A run ends where the next label starts, and the last one just past the final frame. With
        // 10 frames and labels at 1, 4 and 8, the runs are 1 to 3, 4 to 7 and 8 to 10, the last
        // with end = 11.
        const int end =
            index + 1 < labels.size() ? labels[index + 1].frame : static_cast<int>(frames.size()) + 1;
        // Skips labels outside the timeline or out of order, and the first of two labels on one
        // frame, whose run would be empty.
        if (first < 1 || end <= first || end > std::ssize(frames) + 1)
            continue;
        walkTo(clip, first);
        const auto record = std::make_shared<RasterizedInfos>(callConverter(rasterizer, {}));
        record->nbFramesUsed = end - first;
        std::fill_n(frames.begin() + first - 1, end - first, record);
    }
    return frames;
}

BitmapMovieClip::Frames BitmapMovieClip::drawFrameByFrame(MovieClip& clip, RasterizeMgr& rasterizer,
                                                          bool checkExistsSlow)
{
    // Called before m_attachWithBounds is read, because an override may change that flag: the
    // scaled clip clears it here and returns null.
    const BitmapMovieClipDescription* description = checkHasXML();
    const bool matching =
        checkExistsSlow || Config::fields().debugGenerateBMC == ABMCPanelMgr::AUTHORING_MODE;
    const int last = clip.MovieClip::totalFrames();
    Frames frames;
    for (int frame = clip.MovieClip::currentFrame(), drawn = 0; frame <= last; ++drawn) {
        walkTo(clip, frame);
        std::optional<Rect> part;
        if (m_attachWithBounds && frame <= std::ssize(description->bounds))
            part = description->bounds[frame - 1];
        auto record = std::make_shared<RasterizedInfos>(callConverter(rasterizer, part));
        // Starts at 0 because the frames served are added below, either to this record or to the
        // earlier one that matched() puts in its place.
        record->nbFramesUsed = 0;
        if (m_options && m_options->colorTransform)
            record->bmp->colorTransform(*m_options->colorTransform);
        // Comes after the colour transform, so that finished pictures are compared with finished
        // pictures.
        if (matching)
            record = matched(record, frames, frame);

        // The longer of the two intervals wins, cut at the end of the clip. With 6 frames, run
        // lengths {3, 1} and a minimum of 2, picture 0 serves frames 1 to 3, picture 1 serves 4
        // and 5, and picture 2 serves frame 6 alone.
        const int wanted = std::max(description ? description->runLength(drawn) : 1,
                                    m_options ? m_options->minFramesInterval : 1);
        const int served = std::min(wanted, last - frame + 1);
        record->nbFramesUsed += served;
        frames.insert(frames.end(), served, record);
        frame += served;
    }
    return frames;
}

Ref<RasterizedInfos> BitmapMovieClip::matched(const Ref<RasterizedInfos>& record, const Frames& earlier,
                                              int frame) const
{
    // Compares with the picture just before and no other, so a sequence A, B, A keeps three
    // records.
    if (!earlier.empty() && record->slowBmpComparaison(*earlier.back())) {
        if (Config::fields().debug)
            Log::trace("BitmapMovieClip.generateFrames {} frame #{} : on a le meme bitmap que la frame "
                       "d'avant, on vire",
                       idDisplayList, frame);
        return earlier.back();
    }
    if (Config::fields().debugGenerateBMC == ABMCPanelMgr::AUTHORING_MODE)
        record->checkBounds();
    return record;
}

void BitmapMovieClip::walkTo(MovieClip& clip, int frame)
{
    // The qualified call moves the underlying timeline, whatever BitmapMovieClip does in its own
    // navigation.
    if (auto* bitmapClip = dynamic_cast<BitmapMovieClip*>(&clip))
        bitmapClip->MovieClip::goTo(frame, false);
    else
        clip.gotoAndStop(frame);
    showFrame(clip, frame);
}

void BitmapMovieClip::showFrame(Sprite& container, int frame)
{
    // Loops over a copy of the child list, so that a change of frame that adds or removes children
    // can't upset the iteration.
    for (const auto& child : std::vector(container.children())) {
        // Shorter children loop: at frame 6, a child of 4 frames shows (6 - 1) % 4 + 1 = 2.
        if (const auto clip = as<MovieClip>(child))
            clip->gotoAndStop((frame - 1) % clip->totalFrames() + 1);
    }
}

RasterizedInfos BitmapMovieClip::callConverter(RasterizeMgr& rasterizer,
                                               const std::optional<Rect>& offsetRect)
{
    return rasterizer.convertFrameInBmp(
        {.bestQuality = true, .transparent = true, .useInstanceTransform = true, .offsetRect = offsetRect});
}

} // namespace glisk
