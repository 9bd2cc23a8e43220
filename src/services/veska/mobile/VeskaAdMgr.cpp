#include "services/veska/mobile/VeskaAdMgr.hpp"

#include "runtime/Runtime.hpp"

namespace glisk {

VeskaAdMgr& VeskaAdMgr::getInstance()
{
    return runtime().state<VeskaAdMgr>();
}

void VeskaAdMgr::onGameStart()
{
    // JOIN(ads): cache an interstitial
}

void VeskaAdMgr::displayAd(Callback callback, int, int)
{
    // JOIN(ads): choose a network and host its advertisement
    if (callback)
        callback();
}

void VeskaAdMgr::displayAdOnCancelFB(const Callback& callback, int, int)
{
    if (callback)
        callback();
}

void VeskaAdMgr::displayAddOnStart(int, int) {}

} // namespace glisk
