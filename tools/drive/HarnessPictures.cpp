/*
 * Draws the application into PNG files, either the window as it stands or all frames of one symbol
 * laid out in a grid. A shot renders the whole screen into a pixel buffer and copies it to a
 * bitmap. A sheet puts a new instance on the overlay, goes through its frames once to measure them
 * and once to draw them, and takes it off again. Both end in writePng.
 */
#include "drive/Harness.hpp"
#include "host/Viewport.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/graphics/BitmapData.hpp"
#include "runtime/graphics/Renderer.hpp"
#include "runtime/library/ClassScope.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace glisk {
namespace {

void writePng(const BitmapData& picture, const std::string& file)
{
    std::ofstream out(file, std::ios::binary);
    out << picture.encodePng();
    // Closing flushes what is still buffered, so the test below also notices a write that fails
    // only then.
    out.close();
    if (!out)
        throw Error("cannot write {}", file);
}

void forEachClip(DisplayObject& object, const std::function<void(MovieClip&)>& visit)
{
    if (auto* clip = dynamic_cast<MovieClip*>(&object))
        visit(*clip);
    if (const Sprite* container = object.asSprite()) {
        // Goes over a copy of the list, because a visit may move a clip to another frame and so
        // change children. As the clip is visited first, the copy already has those of its new
        // frame.
        for (const auto& child : std::vector(container->children()))
            forEachClip(*child, visit);
    }
}

/// A symbol's own frames; for a still symbol, those of the longest clip that it shows.
int framesOf(DisplayObject& object)
{
    if (const auto* clip = dynamic_cast<MovieClip*>(&object); clip && clip->totalFrames() > 1)
        return clip->totalFrames();
    int frames = 1;
    if (const Sprite* container = object.asSprite()) {
        // A still symbol showing clips of 10 and 24 frames gives 24. Hidden children count as 1.
        for (const auto& child : container->children())
            frames = std::max(frames, child->visible() ? framesOf(*child) : 1);
    }
    return frames;
}

void showFrame(DisplayObject& object, int frame)
{
    forEachClip(object, [frame](MovieClip& clip) {
        // Shorter clips start over: for frame 23 a clip of 10 frames shows (23 - 1) % 10 + 1 = 3.
        // The frame gets an empty script before the jump, so that its own does not run and disturb
        // the picture.
        clip.setFrameScript((frame - 1) % clip.totalFrames() + 1, {});
        clip.gotoAndStop((frame - 1) % clip.totalFrames() + 1);
    });
}

/// A look drawn inside another symbol has a class that no scope lists, but the tree names it; a copy of the
/// one on the screen serves.
Ref<DisplayObject> createByClass(std::string_view className)
{
    if (runtime().classes().find(className))
        return runtime().classes().create<DisplayObject>(className);
    const auto shown = Harness::find(className);
    // find also matches object names and last words, so the full class name is compared again.
    if (shown && shown->className() == className && shown->getClass())
        return shown->getClass()->create<DisplayObject>();
    throw Error("there is no class \"{}\", nor anything of that class on the screen", className);
}

} // namespace

void Harness::shot(const std::string& file)
{
    constexpr std::uint32_t OPAQUE = 0xFF000000;
    const Viewport& viewport = runtime().state<Viewport>();
    const auto [width, height] = viewport.window;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);

    // What has just changed scale is drawn roughly at first, and sharp once it rests.
    Renderer renderer;
    // A true result asks for another pass. Four are the limit, so that something that keeps
    // changing cannot hold up the shot.
    for (int pass = 0;
         pass < 4 && renderer.render({pixels.data(), width, height, width * 4}, viewport.screenToWindow());
         ++pass) {
    }

    const auto picture = make<BitmapData>(width, height, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture->setPixel32(x, y, pixels[static_cast<std::size_t>(y) * width + x] | OPAQUE);
    }
    writePng(*picture, file);
}

void Harness::sheet(std::string_view className, const std::string& file)
{
    constexpr double MARGIN = 8;
    constexpr double SHEET_SIDE = 2400;
    constexpr double LARGEST_SCALE = 2;
    constexpr std::uint32_t BACKDROP = 0xFF8FB8DE;

    // Texts are only filled in on the display tree.
    const auto holder = make<Sprite>();
    // Hidden, so that it is on the tree without showing on the screen.
    holder->setVisible(false);
    const auto symbol = createByClass(className);
    holder->addChild(symbol);
    runtime().overlay().addChild(holder);
    // Takes the holder off the overlay on every way out of the function, also when drawing or
    // writing throws.
    const std::unique_ptr<Sprite, void (*)(Sprite*)> leave(holder.get(),
                                                           [](Sprite* shown) { shown->removeFromParent(); });

    const int frames = framesOf(*symbol);
    Rect cell;
    for (int frame = 1; frame <= frames; ++frame) {
        showFrame(*symbol, frame);
        // One cell has room for every frame, so the symbol keeps its place from picture to
        // picture.
        cell = cell.united(holder->localBounds());
    }
    cell = cell.inflated(MARGIN, MARGIN);

    // Aims at a sheet twice as wide as it is high: columns * width = 2 * rows * height, with rows
    // = frames / columns. Eight square frames give the root of 16, so 4 columns and 2 rows.
    const int columns =
        std::clamp(toInt(std::ceil(std::sqrt(2 * frames * cell.height / cell.width))), 1, frames);
    // Rounds up, so 10 frames in 4 columns take 3 rows.
    const int rows = (frames + columns - 1) / columns;
    // Small symbols are enlarged at most twice, and large sheets shrink until both sides are about
    // 2400 pixels or less.
    const double scale =
        std::min({LARGEST_SCALE, SHEET_SIDE / (columns * cell.width), SHEET_SIDE / (rows * cell.height)});
    const int width = toInt(std::ceil(cell.width * scale));
    const int height = toInt(std::ceil(cell.height * scale));
    const auto picture = make<BitmapData>(columns * width, rows * height, false, BACKDROP);
    for (int i = 0; i < frames; ++i) {
        showFrame(*symbol, i + 1);
        const int row = i / columns;
        // Moves the cell's own corner to its place in the grid. With 4 columns, i = 5 lands in row
        // 1, column 1, both counted from 0.
        picture->draw(*holder, {scale, 0, 0, scale, i % columns * width - cell.x * scale,
                                row * height - cell.y * scale});
    }
    writePng(*picture, file);
}

} // namespace glisk
