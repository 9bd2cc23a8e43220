#pragma once

#include "local/StandIn.hpp"
#include "runtime/outside/Notifications.hpp"

namespace glisk {

/// The service "push": registers the device under a made-up token, to which nothing is ever sent.
class LocalPush final : public StandIn, public PushNotifications
{
public:
    LocalPush() : StandIn("push") {}

    void listen(std::function<void(const PushNews&)> listener) override { m_listener = std::move(listener); }
    bool areEnabled() const override;
    std::string version() const override { return "local"; }
    std::string status() const override { return m_token.empty() ? "not registered" : "registered"; }

    void registerDevice(const std::string& senderId) override;
    void unregisterDevice() override;
    std::string deviceToken() const override { return m_token; }
    void setBadgeNumber(int number) override;

private:
    void tell(const PushNews& news) const;

    std::function<void(const PushNews&)> m_listener;
    std::string m_token;
};

} // namespace glisk
