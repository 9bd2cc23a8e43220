#pragma once

#include "services/veska/VeskaWinNotif.hpp"

namespace glisk {

class LoadingCart;
class Timer;

/// The win of an item. It waits for the item's picture, and drops with what `mcView` holds when that fails
/// or takes too long.
class WinGeneric : public VeskaWinNotif
{
public:
    static constexpr int PATIENCE_MILLIS = 3000;

    void initialize(VeskaNotifMgr& queue, const VeskaWinDatas& win) override;
    void destroy() override;

    Child<Sprite> mcView{this, "mcView"};

protected:
    void onInitialized() override {}
    void load();
    void onPictureReady();

private:
    void stopWaiting();

    std::string m_thumb;
    Ref<LoadingCart> m_cart;
    Ref<Timer> m_patience;
};

} // namespace glisk
