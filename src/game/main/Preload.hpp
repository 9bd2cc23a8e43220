#pragma once

#include "framework/shell/APreload.hpp"

namespace glisk {

/// The game's preloader.
class Preload : public APreload
{
public:
    /// The one made last; null when it is gone.
    static Ref<Preload> get();

    void launchMain() override;

    /// Called when loading has ended, with the holder of the game's main clip.
    std::function<void(Sprite& mainContent)> readyCallback;

protected:
    void construct() override;
};

} // namespace glisk
