#pragma once

#include "runtime/display/Bitmap.hpp"

#include <map>

namespace glisk {

class XmlDocument;

/// What a reel can stop on, and all the pictures that the reels show. They are drawn once, so that a spin
/// only moves bitmaps.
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

    /// Shows a picture or a strip at its size on the stage, smoothed.
    static Ref<Bitmap> display(Ref<BitmapData> picture);

    SlotMachineGains() = default;
    /// A gain of the description that has no picture is left out.
    explicit SlotMachineGains(const Ref<XmlDocument>& winAndUse);

    /// Null for an id that is not on the strip.
    const Gain* find(std::string_view id) const;
    /// The key is START_NORMAL, START_JOCKER or the id of a gain that find() knows.
    const Ref<BitmapData>& picture(std::string_view key) const { return m_mapBmp.at(std::string(key)); }
    /// Every gain's picture, one below the other: sharp first, then more and more blurred.
    const Strips& strips() const { return m_strips; }

private:
    void generateBmps();
    void readGains(const Ref<XmlDocument>& winAndUse);
    Strips getSlotOnlyGains() const;

    std::vector<std::string> m_listGains;
    std::map<std::string, Gain, std::less<>> m_mapGains;
    std::map<std::string, Ref<BitmapData>> m_mapBmp;
    Strips m_strips;
};

} // namespace glisk
