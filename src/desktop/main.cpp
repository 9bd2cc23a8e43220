/*
 * Starts the desktop game and turns any standard exception into a logged error and a failing exit
 * status. The order of the locals matters, as they are destroyed in reverse: the session ends
 * before the window closes, and the folder lock outlasts both.
 */
#include "desktop/DesktopLinks.hpp"
#include "desktop/MainLoop.hpp"
#include "host/DataFolderLock.hpp"
#include "host/Session.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "runtime/time/SystemClock.hpp"

int main(int argc, char** argv)
try {
    using namespace glisk;
    const SystemClock clock;
    auto parsed = parseCommandLine(Program::Game, argc, argv);
    // A number in place of options is the exit status to end with.
    if (const int* status = std::get_if<int>(&parsed))
        return *status;
    auto& options = std::get<Options>(parsed);
    Log::setVerbose(options.verbose);

    const DataFolderLock lock(options.dataDir);
    Window window(options);
    // The window may have chosen its own size, and the session has to use the same one.
    options.size = window.screenSize();

    Session session(options, clock);
    runtime().outside().provide<Links>(std::make_shared<DesktopLinks>());
    runtime().outside().stopKeepingCalls();
    session.launch();
    return MainLoop(window).run();
} catch (const std::exception& failure) {
    glisk::Log::error("{}", failure.what());
    return EXIT_FAILURE;
}
