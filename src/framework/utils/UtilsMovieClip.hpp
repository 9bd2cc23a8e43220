#pragma once

#include "runtime/display/MovieClip.hpp"

namespace glisk {

class BitmapData;

/// Functions over the display tree. The recursive ones take an object first, then its children from the
/// bottom up.
class UtilsMovieClip
{
public:
    UtilsMovieClip() = delete;

    static void recursiveStop(DisplayObject& root);
    static void recursivePlay(DisplayObject& root);
    static void recursivePlayForClass(DisplayObject& root, const Class& clipClass);
    /// Both stop every clip, and wrap around the ends of its timeline.
    static void recursiveNextFrame(DisplayObject& root);
    static void recursivePrevFrame(DisplayObject& root);
    /// Both leave alone a clip that lacks the label.
    static void recursiveGotoAndStop(DisplayObject& root, const FrameRef& frame);
    static void recursiveGotoAndPlay(DisplayObject& root, const FrameRef& frame);
    /// Turns smoothing on for every bitmap.
    static void recursiveSmooth(Sprite& container);

    /// Stops the object's subtree, then clearFromParent(). Null is only traced.
    static void free(const Ref<DisplayObject>& object);
    static void free(DisplayObject& object);
    /// Takes the object off its parent, and clears the parent's field of the same name.
    static void clearFromParent(DisplayObject& object);
    /// Frees every child.
    static void removeAll(Sprite& container);

    /// From "a.b.C" to "a.b::C", and back.
    static std::string convertToID(std::string_view className);
    static std::string convertToClass(std::string_view id);

    /// Of two labels with one name, the later.
    static std::map<std::string, int, std::less<>> getMapLabels(const MovieClip& clip);
    /// Throws Error for a label that the clip lacks.
    static int frameNumber(const MovieClip& clip, const FrameRef& frame);
    /// Replaces the frame's script. The clip owns the function: see guarded().
    static void addFrameScriptAt(MovieClip& clip, const FrameRef& frame, std::function<void()> script);
    /// Makes the last frame stop the clip and call the function.
    static void addAnimEndListener(MovieClip& clip, std::function<void()> onEnd);

    /// Traces each name that it looks at.
    static Ref<DisplayObject> getChildByName(const Sprite& container, std::string_view name);
    static std::vector<Ref<DisplayObject>> getDescendantsByName(Sprite& container, std::string_view name);

    /// One line for each descendant that needs a pixel buffer of its own. Null stands for the stage.
    static std::string printBitmap(const Sprite* container = nullptr, std::string_view path = "");
    /// The bytes of those buffers together.
    static int printSizeBitmap(const Sprite* container = nullptr);

    /// A stage-sized picture of `source` over white, blurred, with `brightness` (-100 to 100) added to
    /// every colour channel: the backdrop of a modal pop-up. It has `resolution` pixels to one of the stage.
    static Ref<BitmapData> applyModalEffect(const DisplayObject& source, double blur = 7,
                                            double brightness = -50, const Matrix& matrix = {},
                                            double resolution = 1);
};

} // namespace glisk
