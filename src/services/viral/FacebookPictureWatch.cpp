/*
 * Adds and removes two listeners on the shared client as a pair: the caller's picture listener,
 * and stop() itself on the end of the batch, so the watch takes itself down.
 */
#include "services/viral/FacebookPictureWatch.hpp"

#include "framework/tools/ListenerManager.hpp"
#include "services/viral/FacebookMgrVeska.hpp"

namespace glisk {

void FacebookPictureWatch::start()
{
    FacebookMgr& facebook = FacebookMgrVeska::getInstance();
    ListenerManager& listeners = ListenerManager::getInstance();
    listeners.addEventListener(facebook, FacebookMgrEvent::ON_READY_PICTURE, m_onPicture);
    listeners.addEventListener(facebook, FacebookMgrEvent::ON_GET_PICTURES,
                               {this, &FacebookPictureWatch::stop});
}

void FacebookPictureWatch::stop()
{
    FacebookMgr& facebook = FacebookMgrVeska::getInstance();
    ListenerManager& listeners = ListenerManager::getInstance();
    // The picture listener stands for the pair, since start() and stop() handle both together. A
    // second stop() returns here.
    if (!listeners.isListened(facebook, FacebookMgrEvent::ON_READY_PICTURE, m_onPicture))
        return;
    listeners.removeEventListener(facebook, FacebookMgrEvent::ON_READY_PICTURE, m_onPicture);
    listeners.removeEventListener(facebook, FacebookMgrEvent::ON_GET_PICTURES,
                                  {this, &FacebookPictureWatch::stop});
}

} // namespace glisk
