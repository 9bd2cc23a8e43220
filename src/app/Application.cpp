#include "app/Application.hpp"

#include "app/glisk_app.hpp"
#include "framework/FrameworkClasses.hpp"
#include "game/GameClasses.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "services/ServicesClasses.hpp"

namespace glisk {

void defineApplicationClasses()
{
    defineFrameworkClasses(runtime().classes());
    defineServicesClasses(runtime().classes());
    defineGameClasses(runtime().classes());
}

void launchApplication()
{
    runtime().stage().addChild(make<glisk_app>());
}

} // namespace glisk
