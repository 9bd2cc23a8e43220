#pragma once

#include "runtime/core/Object.hpp"

namespace glisk {

/// Decides whether the machine's art is made ahead, during the intro and while the menu shows, so that it
/// opens over the first run as quickly as any frame. One per run, made and started with the facade.
///
/// While a section covers the game the art is not kept ahead: either the machine is that section, and holds
/// what it shows, or it cannot open before the game goes on. Once it has been played it is let go.
class SlotMachineForecast : public Object
{
public:
    /// Follows the game's pauses from now on.
    void start();

    /// Whether the machine is to be among the screens made ahead now. The answer is kept, and `onChange`
    /// is called when the pauses make it differ.
    bool isWanted();
    /// Replaces the one called before.
    void onChange(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    bool wanted() const;
    void setCovered(bool covered);

    std::function<void()> m_changed;
    bool m_said = false;
    /// Between a pause and the continue that follows it.
    bool m_isCovered = false;
};

} // namespace glisk
