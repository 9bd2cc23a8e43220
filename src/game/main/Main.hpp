#pragma once

#include "framework/shell/AMain.hpp"

namespace glisk {

class VornLoader;

/// The game's main clip, less its screens.
class Main : public AMain
{
public:
    bool soundEnabled = true;

protected:
    void loadInQueue() override;

private:
    Ref<VornLoader> m_loader;
};

} // namespace glisk
