#pragma once

#include "runtime/display/Bitmap.hpp"

#include <map>

namespace glisk {

class XmlDocument;

/// What a reel can stop on, and all the pictures that the reels show. They are drawn once, so that a spin
/// only moves bitmaps. Drawing them takes more than a frame's time, so it can be done a picture at a time.
class SlotMachineGains
{
public:
    struct Gain
    {
        /// Its position on the strip, from the top.
        int ind;
        /// In zots.
        int value;
    };

    using Strips = std::vector<Ref<BitmapData>>;

    static constexpr std::string_view START_NORMAL = "startNormal";
    static constexpr std::string_view START_JOCKER = "startJocker";
    /// Pixels to a unit of the stage: the pictures stay sharp in a large window.
    static constexpr int RESOLUTION = 2;

    /// Shows a picture or the sharp strip at its size on the stage, smoothed.
    static Ref<Bitmap> display(Ref<BitmapData> picture);
    /// Shows one of the strips on the bitmap at the sharp strip's size on the stage, whatever its own number
    /// of pixels. The blurred ones, which have fewer, are smoothed.
    static void show(Bitmap& bitmap, const Strips& strips, std::size_t index);

    SlotMachineGains() = default;
    /// Draws nothing yet. A gain of the description that has no picture is left out.
    explicit SlotMachineGains(Ref<XmlDocument> winAndUse);

    /// Draws the next picture, and says whether any is left.
    bool makeNext();

    // These draw all that is left first.

    /// Null for an id that is not on the strip.
    const Gain* find(std::string_view id);
    /// The key is START_NORMAL, START_JOCKER or the id of a gain that find() knows.
    const Ref<BitmapData>& picture(std::string_view key);
    /// Every gain's picture, one below the other: sharp first, then more and more blurred. A blurred one has
    /// half the pixels across and down, which its blur hides.
    const Strips& strips();

private:
    void finish();
    void drawFigure(std::string_view key, std::string_view symbol);
    void readGains();
    Ref<BitmapData> sharpStrip() const;
    void blurNextStrip();

    Ref<XmlDocument> m_winAndUse;
    std::vector<std::string> m_listGains;
    std::map<std::string, Gain, std::less<>> m_mapGains;
    std::map<std::string, Ref<BitmapData>, std::less<>> m_mapBmp;
    Strips m_strips;
};

} // namespace glisk
