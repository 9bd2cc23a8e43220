/*
 * Adapts the general client for the services: it loads the own profile before a login is finished,
 * and reports the outcome of a post on the bus.
 */
#include "services/viral/FacebookMgrVeska.hpp"

#include "framework/gui/GUIDispatcher.hpp"
#include "framework/tools/ListenerManager.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"

namespace glisk {

FacebookMgrVeska& FacebookMgrVeska::getInstance()
{
    return runtime().state<FacebookMgrVeska>();
}

void FacebookMgrVeska::publishGraphLikes(const Value&)
{
    Log::trace("FacebookMgrVeska::publishGraphLikes:BLANK");
}

void FacebookMgrVeska::retrieveInitialInfosInChannel()
{
    // Listens before loading, because the profile may arrive inside loadMyProfile().
    ListenerManager::getInstance().addEventListener(*this, FacebookMgrEvent::ON_GET_MY_INFOS,
                                                    {this, &FacebookMgrVeska::onRetrievedInitialInfos});
    loadMyProfile();
}

void FacebookMgrVeska::onPublishStream(const Value& result, const std::string& error)
{
    FacebookMgr::onPublishStream(result, error);
    // Also runs for a post that was refused before sending.
    GUIDispatcher::getInstance().dispatchEvent(
        FacebookMgrEvent(FacebookMgrEvent::COMPLETE, Value::map({{"success", result.toBool()}})));
}

} // namespace glisk
