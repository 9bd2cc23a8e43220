#pragma once

#include "framework/effects/BitmapMovieClip.hpp"

namespace glisk {

/// A bitmap clip that is drawn at the scale its ancestors give it, under its id and a suffix such as
/// "_125x125", and shrinks by as much, so that its pixels fall one to one on the stage's.
class BitmapMovieClipScaled : public BitmapMovieClip
{
public:
    using BitmapMovieClip::BitmapMovieClip;

    /// Draws the class under the id with that scale's suffix.
    static std::int64_t generateScaled(const std::string& classId, double scaleX, double scaleY,
                                       const ClassScope* domain = nullptr);
    /// The scale times those of the clip and its ancestors, the root apart; positive unless the clip is a
    /// root.
    static double getScaleX(const DisplayObject& clip, double scale);
    static double getScaleY(const DisplayObject& clip, double scale);

    /// Draws the class at that scale when it has not been.
    Ref<BitmapData> getCurBmpScaled(double scaleX, double scaleY);

protected:
    void initialize() override;
    const BitmapMovieClipDescription* checkHasXML() override;
    RasterizedInfos callConverter(RasterizeMgr& rasterizer, const std::optional<Rect>& offsetRect) override;

    virtual void onReady();
    /// Measures the global scale, and returns its suffix.
    virtual std::string getScale();

private:
    /// The scale it had before it first made up for the pictures'.
    std::optional<Point> m_placedScale;
};

} // namespace glisk
