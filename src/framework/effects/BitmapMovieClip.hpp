#pragma once

#include "framework/effects/BitmapMovieClipDescription.hpp"
#include "framework/effects/BitmapMovieClipOptions.hpp"
#include "framework/effects/RasterizedInfos.hpp"
#include "framework/event/BitmapMovieClipEvent.hpp"
#include "framework/templates/VornMovieClip.hpp"
#include "runtime/display/Child.hpp"

namespace glisk {

class RasterizeMgr;

/// A clip whose frames are drawn once into pictures, which all instances of its id share and play through
/// one bitmap child. The id is the class name in the form "a.b::C". The first instance to reach the stage
/// draws the pictures, unless the BitmapGenerator has.
///
/// A symbol whose content moves needs a drawing window, a child named "mcDraw": without a description, the
/// bitmap child stays where its first picture put it. A symbol with labels gets one picture for each label.
class BitmapMovieClip : public VornMovieClip
{
public:
    /// One entry a frame. Frames that look alike hold the same record, and those before the first label none.
    using Frames = std::vector<Ref<RasterizedInfos>>;
    using Registry = std::map<std::string, Frames, std::less<>>;

    /// Draws a class of `domain` (by default the application's scope) under `idDisplayList` (by default its
    /// own id), at the model's global scale. Returns the bits drawn: 0 when the id is there already, and for
    /// a class that is missing or no bitmap clip, which is logged. `checkExistsSlow` lets identical
    /// neighbouring frames share a picture.
    static std::int64_t generate(std::string classId, const ClassScope* domain = nullptr,
                                 const std::string& idDisplayList = {},
                                 const BitmapMovieClip* model = nullptr, bool checkExistsSlow = false);
    static std::int64_t generateScaled(const std::string& classId, double scaleX, double scaleY,
                                       const ClassScope* domain = nullptr);
    /// Draws any clip under an id. It is drawn through `qualityMtrx`, which later instances undo.
    static void generateFromMovieClip(MovieClip& clip, const std::string& bmpId,
                                      PixelSnapping pixelSnap = PixelSnapping::Never, bool isSmooth = false,
                                      bool isStabil = false, const std::optional<Matrix>& qualityMtrx = {});

    /// In bits, counting a shared picture once.
    static std::int64_t getSize(std::string_view idDisplayList);
    static std::int64_t getTotalSize();
    static void traceRegisteredBMC();
    static bool isGenerated(std::string_view idBmp) { return framesOf(idBmp) != nullptr; }
    static const Registry& getRegisteredBMCDescriptions();

    /// These free pictures. An instance that showed one is blank until it is next added to the stage.
    static void flush();
    static void flushByIndex(std::string id);
    static void flushByBaseClassNamespace(std::string_view prefix);
    static void flushByNamespace(std::string_view prefix, bool baseClassToo = true);

    static bool needXMLDescriptionList();
    static void setXmlDescriptionList(BitmapMovieClipDescription::List list);
    /// Files them under `id`, by default their class name.
    static void setOptions(BitmapMovieClipOptions options, const std::string& id = {});

    /// Shows the frames of `classId`, by default those of its own class.
    explicit BitmapMovieClip(std::string classId = {}, PixelSnapping pixelSnap = PixelSnapping::Never,
                             bool isSmooth = false, bool isStabil = false);

    /// Those in force when this instance drew.
    const std::optional<BitmapMovieClipOptions>& options() const { return m_options; }
    /// A second per-frame handler, which playback uses. It follows the rules of setOnEF().
    virtual void setOnEFPlay(const Listener& handler);
    const Listener& onEFPlay() const { return m_onEFPlay; }

    int currentFrame() const override { return indFr; }
    int totalFrames() const override;
    void play() override;
    void stop() override;
    void nextFrame() override { stepTo(std::min(indFr + 1, totalFrames())); }
    void prevFrame() override { stepTo(std::max(indFr - 1, 1)); }

    /// Being added to the stage no longer initialises it.
    virtual void removeAutoInit();
    /// Replaces all children by the bitmap of the current frame, and stops.
    virtual void initFrame();
    /// Draws the frames of `target`, by default its own, under its id.
    virtual void generateFrames(bool checkExistsSlow = false, MovieClip* target = nullptr);
    /// Both draw the id when it is missing, and give null for a frame without a picture.
    virtual Ref<BitmapData> getCurBmp();
    virtual Ref<RasterizedInfos> getCurBmpDesc();

    std::string idClass;
    std::string idDisplayList;
    int indFr = 1;
    /// The scale at which frames are drawn when this instance is the model.
    double globalScaleX = 1;
    double globalScaleY = 1;
    /// A serial number.
    int id = 0;
    /// The drawing window placed in the symbol, until the bitmap takes the place of all children.
    OptionalChild<DisplayObject> mcDraw{this, "mcDraw"};

protected:
    /// Null for an id that is not drawn.
    static const Frames* framesOf(std::string_view id);
    /// Null for a frame without a picture.
    static Ref<RasterizedInfos> recordOf(std::string_view id, int frame);

    void construct() override;
    /// A frame without a picture, or an unknown label, leaves the current frame as it is.
    void goTo(const FrameRef& frame, bool playing) override;

    virtual void callAutoInit();
    /// Chooses how frames are attached, and returns the id's description, if it has one.
    virtual const BitmapMovieClipDescription* checkHasXML();
    virtual void initialize();
    virtual bool isStartAuto() const { return totalFrames() > 1; }
    virtual void attachFrame();
    /// Both show the current frame in the bitmap; only the second moves it to that frame's offset.
    virtual void attachBmpSimple(Bitmap& bitmap);
    virtual void attachBmpWithBounds(Bitmap& bitmap);
    virtual void doActionPlay();
    int superCurrentFrame() const { return MovieClip::currentFrame(); }
    virtual RasterizedInfos callConverter(RasterizeMgr& rasterizer, const std::optional<Rect>& offsetRect);
    /// Sends every child clip to that frame; a shorter one loops.
    virtual void showFrame(Sprite& container, int frame);
    virtual void onRemove();
    virtual void prepareForGeneration(const BitmapMovieClip* model);

    BitmapMovieClipOptions::PixelAdjust m_pixelAdjust;
    bool m_initialized = false;
    bool m_attachWithBounds = false;

private:
    struct Shared;
    static Shared& shared();

    void stepTo(int frame);
    /// Moves the real timeline of a clip, also when it is a bitmap clip.
    void walkTo(MovieClip& clip, int frame);
    Frames drawByLabels(MovieClip& clip, RasterizeMgr& rasterizer);
    Frames drawFrameByFrame(MovieClip& clip, RasterizeMgr& rasterizer, bool checkExistsSlow);
    /// The previous frame's record when it holds the same picture, else the new one.
    Ref<RasterizedInfos> matched(const Ref<RasterizedInfos>& record, const Frames& earlier, int frame) const;

    std::optional<BitmapMovieClipOptions> m_options;
    Listener m_onEFPlay;
};

} // namespace glisk
