/*
 * Loads the bytes as a symbol library into a class scope of its own, below that of a small
 * runtime, puts one object of each class on the stage and runs a few frames. An Error while
 * loading ends the run quietly, and one while creating skips that symbol. Errors during play or
 * drawing are not caught and so count as faults.
 */
#include "fuzz/Targets.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/graphics/Renderer.hpp"
#include "runtime/input/Input.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/time/VirtualClock.hpp"

namespace glisk {
namespace {

constexpr int WIDTH = 96;
constexpr int HEIGHT = 64;
constexpr int FRAMES = 4;

constexpr std::string_view DOT =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-8 -8 16 16"><circle r="8"/></svg>)";

void showEverySymbol(ClassScope& scope)
{
    for (const Class* each : scope.ownClasses()) {
        try {
            runtime().stage().addChild(each->create<DisplayObject>());
        } catch (const Error&) {
            // One faulty symbol does not spoil the others.
        }
    }
}

void playAndDraw(VirtualClock& clock)
{
    std::vector<std::uint32_t> pixels(WIDTH * HEIGHT);
    Renderer renderer;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // The click is queued before the step that handles it, and moves along the diagonal from
        // (0, 0) to (30, 30).
        runtime().input().click({frame * 10.0, frame * 10.0});
        clock.advance(Runtime::FRAME_MILLIS);
        runtime().step();
        renderer.render({pixels.data(), WIDTH, HEIGHT, WIDTH * 4});
    }
}

} // namespace

void fuzzLibrary(std::string_view bytes)
{
    const LogCapture quiet;
    VirtualClock clock;
    Runtime running({.screenWidth = WIDTH, .screenHeight = HEIGHT, .assets = {{"dot.svg", DOT}}}, clock);
    // Declared after the runtime whose classes are its parent, so that it is released first.
    const auto scope = make<ClassScope>(ref(&running.classes()));
    try {
        running.stage().addChild(scope->loadLibrary(bytes, "fuzz.symbols"));
    } catch (const Error&) {
        return;
    }
    showEverySymbol(*scope);
    playAndDraw(clock);
}

} // namespace glisk
