#pragma once

#include "local/StandIn.hpp"
#include "runtime/outside/Notifications.hpp"

namespace glisk {

/// Records local notifications as calls of the service "notifications", and never shows one.
class LocalNotifier final : public StandIn, public LocalNotifications
{
public:
    LocalNotifier() : StandIn("notifications") {}

    void listen(std::function<void(const LocalNotificationNews&)>) override {}
    void post(const LocalNotification& notification) override;
    void cancel(int id) override;
    void cancelAll() override;
    void setBadgeNumber(int number) override;

private:
    void record(const std::string& call, Value args = Value::list()) const;
};

} // namespace glisk
