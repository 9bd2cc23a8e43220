/*
 * Works on whole subtrees of the display list: it steers clips, detaches objects, finds them by
 * name and estimates the memory of their pixel buffers. The recursive operations share walk(),
 * which visits an object before its children, and forEach(), which narrows the visit to one type.
 * Freeing stops a subtree first and then detaches its root. The remaining functions convert class
 * names, resolve frame labels, attach frame scripts and render a blurred picture of the stage.
 */
#include "framework/utils/UtilsMovieClip.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/library/Class.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {

namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr double MAX_BRIGHTNESS = 100;

// By index, because moving a playhead changes the children and may run scripts.
template <class Visit>
void walk(DisplayObject& object, const Visit& visit)
{
    // Keeps the object alive through the visit and the loop, since a script run by the visit may
    // drop the last other reference to it.
    const auto held = ref(&object);
    visit(object);
    if (const Sprite* container = object.asSprite()) {
        // The count is read again on every pass, so the index stays in range when a visit adds or
        // removes children.
        for (int i = 0; i < container->numChildren(); ++i)
            walk(*container->getChildAt(i), visit);
    }
}

template <class T, class Visit>
void forEach(DisplayObject& root, const Visit& visit)
{
    walk(root, [&](DisplayObject& object) {
        // Objects of another type are passed over, but walk() still descends into them, so a clip
        // nested in a plain sprite is reached.
        if (auto* match = dynamic_cast<T*>(&object))
            visit(*match);
    });
}

bool hasFrame(const MovieClip& clip, const FrameRef& frame)
{
    const auto* label = std::get_if<std::string>(&frame);
    // A frame given by number passes unchecked. Just a label is looked up in the clip.
    return !label || clip.frameOfLabel(*label);
}

std::string replaceLast(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result(text);
    if (const auto at = result.rfind(from); at != std::string::npos)
        result.replace(at, from.size(), to);
    return result;
}

/// Why the object needs a pixel buffer; empty when it needs none.
std::string_view bufferReason(const DisplayObject& object)
{
    if (dynamic_cast<const Bitmap*>(&object))
        return "bitmap";
    return object.filters().empty() ? "" : "filters";
}

int bufferBytes(const DisplayObject& object)
{
    // Four bytes for each pixel of the object's current size: 100 by 50 gives 20000.
    return toInt(object.width() * object.height() * BYTES_PER_PIXEL);
}

} // namespace

void UtilsMovieClip::recursiveStop(DisplayObject& root)
{
    forEach<MovieClip>(root, [](MovieClip& clip) { clip.stop(); });
}

void UtilsMovieClip::recursivePlay(DisplayObject& root)
{
    forEach<MovieClip>(root, [](MovieClip& clip) { clip.play(); });
}

void UtilsMovieClip::recursivePlayForClass(DisplayObject& root, const Class& clipClass)
{
    forEach<MovieClip>(root, [&](MovieClip& clip) {
        if (clipClass.isInstance(clip))
            clip.play();
    });
}

void UtilsMovieClip::recursiveNextFrame(DisplayObject& root)
{
    // From the last frame it goes to frame 1. In a clip of five frames, 4 leads to 5 and 5 leads
    // to 1.
    forEach<MovieClip>(
        root, [](MovieClip& clip) { clip.gotoAndStop(clip.isOnLastFrame() ? 1 : clip.currentFrame() + 1); });
}

void UtilsMovieClip::recursivePrevFrame(DisplayObject& root)
{
    // Frames count from 1, so frame 1 wraps to totalFrames(). In a clip of five frames, 1 leads to
    // 5.
    forEach<MovieClip>(root, [](MovieClip& clip) {
        clip.gotoAndStop(clip.currentFrame() == 1 ? clip.totalFrames() : clip.currentFrame() - 1);
    });
}

void UtilsMovieClip::recursiveGotoAndStop(DisplayObject& root, const FrameRef& frame)
{
    forEach<MovieClip>(root, [&](MovieClip& clip) {
        if (hasFrame(clip, frame))
            clip.gotoAndStop(frame);
    });
}

void UtilsMovieClip::recursiveGotoAndPlay(DisplayObject& root, const FrameRef& frame)
{
    forEach<MovieClip>(root, [&](MovieClip& clip) {
        if (hasFrame(clip, frame))
            clip.gotoAndPlay(frame);
    });
}

void UtilsMovieClip::recursiveSmooth(Sprite& container)
{
    forEach<Bitmap>(container, [](Bitmap& bitmap) { bitmap.setSmoothing(true); });
}

void UtilsMovieClip::free(const Ref<DisplayObject>& object)
{
    if (object)
        free(*object);
    else
        Log::trace("Warning : UtilsMovieClip::free:: null deja null.");
}

void UtilsMovieClip::free(DisplayObject& object)
{
    recursiveStop(object);
    // Just the root leaves its parent. The objects below it stay attached to it, stopped.
    clearFromParent(object);
}

void UtilsMovieClip::clearFromParent(DisplayObject& object)
{
    // The parent is held because removing the child may run handlers that release it, and it is
    // still needed for clearField(). An object without a parent is left as it is.
    if (const auto parent = ref(object.parent())) {
        parent->removeChild(object);
        parent->clearField(object.name());
    }
}

void UtilsMovieClip::removeAll(Sprite& container)
{
    // Over a copy: a child that is already leaving stays in the list until its handlers return.
    for (const auto& child : std::vector(container.children())) {
        // Freeing an earlier child may have run a handler that removed this one or moved it to
        // another container. It is then no longer this container's to free.
        if (child->parent() == &container)
            free(*child);
    }
}

std::string UtilsMovieClip::convertToID(std::string_view className)
{
    // A name that already has "::" is returned unchanged, so converting twice does no harm. A name
    // without a package has no dot to replace and stays as it is too.
    return text::contains(className, "::") ? std::string(className) : replaceLast(className, ".", "::");
}

std::string UtilsMovieClip::convertToClass(std::string_view id)
{
    return replaceLast(id, "::", ".");
}

std::map<std::string, int, std::less<>> UtilsMovieClip::getMapLabels(const MovieClip& clip)
{
    std::map<std::string, int, std::less<>> frames;
    for (const FrameLabel& label : clip.labels())
        frames[label.name] = label.frame;
    return frames;
}

int UtilsMovieClip::frameNumber(const MovieClip& clip, const FrameRef& frame)
{
    const auto* label = std::get_if<std::string>(&frame);
    // A number is returned as given, without a check against the clip's length.
    if (!label)
        return std::get<int>(frame);
    if (const auto number = clip.frameOfLabel(*label))
        return *number;
    throw Error("{} has no label \"{}\"", clip.className(), *label);
}

void UtilsMovieClip::addFrameScriptAt(MovieClip& clip, const FrameRef& frame, std::function<void()> script)
{
    // The label is resolved now, not when the frame plays. An unknown label therefore throws
    // before any script is replaced.
    clip.setFrameScript(frameNumber(clip, frame), std::move(script));
}

void UtilsMovieClip::addAnimEndListener(MovieClip& clip, std::function<void()> onEnd)
{
    // The clip owns this function, so it is captured by plain reference. A counted reference would
    // make the clip keep itself alive.
    clip.setFrameScript(clip.totalFrames(), [&clip, onEnd = std::move(onEnd)] {
        // Stops before the callback, so that a callback which restarts the clip has the last word.
        clip.stop();
        onEnd();
    });
}

Ref<DisplayObject> UtilsMovieClip::getChildByName(const Sprite& container, std::string_view name)
{
    Log::trace("container::{}", container.toString());
    // Looks at direct children alone and returns the first match in list order.
    // getDescendantsByName() searches the whole subtree.
    for (const auto& child : container.children()) {
        Log::trace("getChildByName::{}", child->name());
        if (child->name() == name)
            return child;
    }
    return nullptr;
}

std::vector<Ref<DisplayObject>> UtilsMovieClip::getDescendantsByName(Sprite& container, std::string_view name)
{
    std::vector<Ref<DisplayObject>> found;
    walk(container, [&](DisplayObject& object) {
        // walk() starts with the container itself, which is not its own descendant and is excluded
        // even when its name matches.
        if (&object != &container && object.name() == name)
            found.push_back(ref(&object));
    });
    return found;
}

std::string UtilsMovieClip::printBitmap(const Sprite* container, std::string_view path)
{
    const Sprite& root = container ? *container : runtime().stage();
    // The path grows by one container at each level, for example "A-" and then "A-B-", and is
    // printed before the child's own text.
    const std::string here = fmt::format("{}{}-", path, root.toString());
    std::string report;
    for (const auto& child : root.children()) {
        if (const auto reason = bufferReason(*child); !reason.empty())
            report += fmt::format("{}::{}::{}::{}\n", reason, bufferBytes(*child), here, child->toString());
        // Descends whether or not the child itself was reported, so a filtered container gets a
        // line and so do the buffers inside it.
        if (const Sprite* inner = child->asSprite())
            report += printBitmap(inner, here);
    }
    return report;
}

int UtilsMovieClip::printSizeBitmap(const Sprite* container)
{
    const Sprite& root = container ? *container : runtime().stage();
    int bytes = 0;
    for (const auto& child : root.children()) {
        if (!bufferReason(*child).empty())
            bytes = wrappingAdd(bytes, bufferBytes(*child));
        // Sums with wrapping, because a large tree can exceed an int and signed overflow would be
        // undefined.
        if (const Sprite* inner = child->asSprite())
            bytes = wrappingAdd(bytes, printSizeBitmap(inner));
    }
    return bytes;
}

Ref<BitmapData> UtilsMovieClip::applyModalEffect(const DisplayObject& source, double blur, double brightness,
                                                 const Matrix& matrix, double resolution)
{
    const Stage& stage = runtime().stage();
    // Rounds up to whole pixels: a stage 801 wide at resolution 0.5 gives 401.
    const double width = std::ceil(stage.stageWidth() * resolution);
    const double height = std::ceil(stage.stageHeight() * resolution);
    // Opaque, or the blur would let the sharp screen show through along the edges.
    auto picture = make<BitmapData>(toInt(width), toInt(height), false);
    // Scales by the rounded size over the stage size, here 401 / 801 and not 0.5, so that the
    // drawing fills the last column and row. The caller's matrix is applied first, in stage units.
    picture->draw(source,
                  matrix.then(Matrix::scaling(width / stage.stageWidth(), height / stage.stageHeight())));
    // The blur shrinks or grows with the resolution, so it covers the same distance on the stage
    // at any picture size.
    picture->applyFilter(BlurFilter{blur * resolution, blur * resolution});
    // Values outside the range are cut to its ends: -150 darkens by 100.
    const double offset = std::clamp(brightness, -MAX_BRIGHTNESS, MAX_BRIGHTNESS);
    picture->colorTransform({.redOffset = offset, .greenOffset = offset, .blueOffset = offset});
    return picture;
}

} // namespace glisk
