/*
 * Remembers the last preloader made through a weak link and, at launch, passes the main clip's
 * holder to a waiting callback.
 */
#include "game/main/Preload.hpp"

#include "runtime/Runtime.hpp"

namespace glisk {

Ref<Preload> Preload::get()
{
    return runtime().state<Weak<Preload>>().lock();
}

void Preload::construct()
{
    APreload::construct();
    runtime().state<Weak<Preload>>() = ref(this);
    sndFileSections = {"main"};
    bmpDomainFiles = {"preload", "main"};
}

void Preload::launchMain()
{
    APreload::launchMain();
    // The callback is taken out before it runs, so a second launch cannot repeat it.
    if (const auto callback = std::exchange(readyCallback, nullptr))
        callback(*mcMainContent);
}

} // namespace glisk
