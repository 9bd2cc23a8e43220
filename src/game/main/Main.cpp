#include "game/main/Main.hpp"

#include "framework/loader/VornLoader.hpp"

namespace glisk {

void Main::loadInQueue()
{
    // The queue is empty: all that the game needs is embedded.
    const auto loader = m_loader = make<VornLoader>();
    loader->addEventListener(VornLoaderEvent::COMPLETE, {this, [this] { m_loader = nullptr; }});
    loader->load();
}

} // namespace glisk
