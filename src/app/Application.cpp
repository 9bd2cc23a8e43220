/*
 * Registers the classes of the framework, the services and the game, and starts the application in
 * the form that suits the device. Registration has to come first, as the launch creates some of
 * its objects by class name.
 */
#include "app/Application.hpp"

#include "app/HostedLaunch.hpp"
#include "app/IncludeLists.hpp"
#include "app/glisk_app.hpp"
#include "framework/FrameworkClasses.hpp"
#include "game/GameClasses.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/Stage.hpp"
#include "services/ServicesClasses.hpp"

namespace glisk {

void defineApplicationClasses()
{
    defineFrameworkClasses(runtime().classes());
    defineServicesClasses(runtime().classes());
    defineGameClasses(runtime().classes());
    // A gap is only logged, and the start goes on.
    for (const std::string& missing : findMissingClasses(runtime().classes()))
        Log::error("A class is missing from the build: {}", missing);
}

void launchApplication()
{
    if (runtime().device().kind == DeviceKind::Browser)
        runtime().state<HostedLaunch>().start();
    else
        runtime().stage().addChild(make<glisk_app>());
}

} // namespace glisk
