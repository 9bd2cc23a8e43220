#pragma once

#include "runtime/display/Sprite.hpp"

namespace glisk {

enum class StageQuality
{
    Low,
    Medium,
    High,
    Best
};

/// "low", "medium", "high" or "best" in any letter case; anything else is High.
StageQuality qualityNamed(std::string_view name);

/// The root of a display tree. Its size is fixed at launch, and it is drawn from its top-left corner with
/// no scaling of its own. Its position is its place on the screen and is not part of global coordinates.
class Stage : public Sprite
{
public:
    static constexpr int FRAME_RATE = 25;

    Stage(int width, int height);

    int stageWidth() const { return m_width; }
    int stageHeight() const { return m_height; }

    /// The pace of the window's loop, in frames a second. Anything but a number from 1 to 1000 is refused.
    double frameRate() const { return m_frameRate; }
    void setFrameRate(double rate);

    /// Kept for the application to read back. The renderer draws every quality alike, at its best: its
    /// drawings are mostly cached, so a rougher one would save little and be seen.
    StageQuality quality() const { return m_quality; }
    void setQuality(StageQuality quality) { m_quality = quality; }

    /// A wish that the window follows; a change sends Event::FULL_SCREEN.
    bool isFullScreen() const { return m_fullScreen; }
    void setFullScreen(bool fullScreen);

    /// A wish, for a host that has a context menu of its own.
    bool showDefaultContextMenu() const { return m_showDefaultContextMenu; }
    void setShowDefaultContextMenu(bool show) { m_showDefaultContextMenu = show; }

    /// Where the pointer was last seen; far outside before it first moves.
    Point pointer() const;

    /// The object that takes the keys, if it is on this stage.
    Ref<DisplayObject> focus() const;
    void setFocus(const Ref<DisplayObject>& object);

private:
    int m_width;
    int m_height;
    double m_frameRate = FRAME_RATE;
    StageQuality m_quality = StageQuality::High;
    bool m_fullScreen = false;
    bool m_showDefaultContextMenu = true;
};

} // namespace glisk
