#pragma once

#include "services/viral/FacebookMgr.hpp"

namespace glisk {

/// The Facebook client as the services use it.
class FacebookMgrVeska : public FacebookMgr
{
public:
    static FacebookMgrVeska& getInstance();

    // The bridge has no Open Graph.
    void publishOpenGraph(const Value& /*appIds*/, const std::string& /*method*/, const Value& /*parameters*/)
    {}
    void publishGraphLikes(const Value& appIds);

    std::string getPerms() const override { return "publish_stream"; }
    /// Loads the own profile first.
    void retrieveInitialInfosInChannel() override;

protected:
    /// Also sends FacebookMgrEvent::COMPLETE on the bus.
    void onPublishStream(const Value& result, const std::string& error) override;
};

} // namespace glisk
