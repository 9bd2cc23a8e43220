/*
 * Builds the runtime for each test, moves the virtual clock by one frame length before each step,
 * and turns an object into the screen point where the pointer goes.
 */
#include "support/RuntimeTest.hpp"

#include "embedded/EmbeddedAssets.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/input/Input.hpp"

namespace glisk {
namespace {

Point screenCenterOf(const DisplayObject& object)
{
    // The stage's matrix takes the center to the screen. An object that is not on a stage keeps
    // its center as it is.
    const Point center = object.globalBounds().center();
    return object.stage() ? object.stage()->matrix().apply(center) : center;
}

} // namespace

RuntimeTest::RuntimeTest()
{
    settings.dataDir = dataDir.path();
    settings.assets = embeddedAssets();
}

RuntimeTest::~RuntimeTest() = default;

void RuntimeTest::TearDown()
{
    // The runtime ends first, so errors logged during its shutdown fail the test too.
    m_runtime.reset();
    EXPECT_EQ(takeErrors(), "");
}

void RuntimeTest::restart()
{
    // Without this the next line would build the new runtime while the old one still lives.
    m_runtime.reset();
    m_runtime = std::make_unique<Runtime>(settings, clock);
    prepare();
}

void RuntimeTest::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        clock.advance(Runtime::FRAME_MILLIS);
        m_runtime->step();
    }
}

void RuntimeTest::loadSymbols(std::string_view markup)
{
    runtime().classes().loadLibrary("<library>" + std::string(markup) + "</library>", "test.symbols");
}

void RuntimeTest::pointAt(const DisplayObject& object)
{
    runtime().input().movePointer(screenCenterOf(object));
}

void RuntimeTest::click(const DisplayObject& object)
{
    runtime().input().click(screenCenterOf(object));
}

std::string RuntimeTest::takeErrors()
{
    std::string errors = text::join(log.lines(Log::Level::Error), "\n");
    log.clear();
    return errors;
}

} // namespace glisk
