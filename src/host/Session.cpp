#include "host/Session.hpp"

#include "app/Application.hpp"
#include "embedded/EmbeddedAssets.hpp"
#include "host/Viewport.hpp"
#include "local/StandIns.hpp"
#include "local/page/PageBanner.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/display/Stage.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace glisk {
namespace {

// Left alone, every thread keeps a heap as large as the most it ever needed, and so does the main one after a
// single large picture.
void keepHeapSmall()
{
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, 2 * LARGE_BLOCK);
#endif
}

// In a page the game does not scale itself, so the screen is measured in the game's units, with the window's
// shape, and the whole of it is shown scaled.
void layOutPage(RuntimeSettings& settings, ScreenSize window)
{
    constexpr int WIDTH = PageBanner::STAGE_WIDTH;
    constexpr int HEIGHT = PageBanner::STAGE_HEIGHT + PageBanner::HEIGHT;
    const double scale = std::min(double(window.width) / WIDTH, double(window.height) / HEIGHT);
    settings.bannerHeight = PageBanner::HEIGHT;
    settings.sideMargin = toInt(roundHalfUp((window.width / scale - WIDTH) / 2));
    settings.bottomMargin = toInt(roundHalfUp(window.height / scale - HEIGHT));
    settings.screenWidth = WIDTH + 2 * settings.sideMargin;
    settings.screenHeight = HEIGHT + settings.bottomMargin;
}

RuntimeSettings settingsFor(const Options& options)
{
    const ScreenSize size = options.size.value_or(ScreenSize{});
    RuntimeSettings settings{.screenWidth = size.width,
                             .screenHeight = size.height,
                             .device = DeviceFacts::of(options.device),
                             .launchParameters = options.parameters,
                             .dataDir = options.dataDir,
                             .seed = options.seed,
                             .assets = embeddedAssets()};
    settings.device.language = options.language;
    settings.device.isDebugBuild = GLISK_DEBUG_BUILD;
    if (options.device == DeviceKind::Browser)
        layOutPage(settings, size);
    return settings;
}

} // namespace

Session::Session(const Options& options, const Clock& clock) : m_runtime(settingsFor(options), clock)
{
    keepHeapSmall();
    m_runtime.state<Viewport>().window = options.size.value_or(ScreenSize{});
    m_runtime.stage().setFullScreen(options.fullScreen);
    defineApplicationClasses();
    provideStandIns(options.player);
}

void Session::launch()
{
    launchApplication();
}

} // namespace glisk
