#include "host/Session.hpp"

#include "app/Application.hpp"
#include "embedded/EmbeddedAssets.hpp"
#include "local/StandIns.hpp"
#include "runtime/display/Stage.hpp"

namespace glisk {
namespace {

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
    return settings;
}

} // namespace

Session::Session(const Options& options, const Clock& clock) : m_runtime(settingsFor(options), clock)
{
    m_runtime.stage().setFullScreen(options.fullScreen);
    defineApplicationClasses();
    provideStandIns(options.player);
}

void Session::launch()
{
    launchApplication();
}

} // namespace glisk
