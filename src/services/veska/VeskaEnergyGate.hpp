#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

class PopUpContentNx;

/// Lets a run start when the player has the energy for it, and shows the energy bag otherwise.
class VeskaEnergyGate : public Object
{
public:
    /// Spends nothing.
    void ask(const Value& stats, bool openBag);
    void closeBag();

private:
    void showBag(const Value& stats);
    void onBagClosed();

    Ref<PopUpContentNx> m_energyBag;
};

} // namespace glisk
