#include "app/Application.hpp"

#include "framework/FrameworkClasses.hpp"
#include "game/GameClasses.hpp"
#include "runtime/Runtime.hpp"
#include "services/ServicesClasses.hpp"

namespace glisk {

void defineApplicationClasses()
{
    defineFrameworkClasses(runtime().classes());
    defineServicesClasses(runtime().classes());
    defineGameClasses(runtime().classes());
}

void launchApplication() {}

} // namespace glisk
