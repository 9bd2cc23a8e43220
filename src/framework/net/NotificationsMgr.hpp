#pragma once

#include "runtime/core/Value.hpp"

#include <cstdint>
#include <optional>

namespace pugi {
class xml_node;
}

namespace glisk {

class Timer;
struct PushNews;

/// The device's notification services: registers for push notifications and tells the game server the
/// device's token, and schedules local notifications.
class NotificationsMgr : public Object
{
public:
    using Callback = std::function<void()>;

    static constexpr int REGISTRATION_LIMIT_MILLIS = 15'000;

    static NotificationsMgr& getInstance();

    /// Cancels the pending local notifications and registers for push. `failure` runs at once where there
    /// is no push, and after an error or the time limit; a success that comes later still counts.
    /// `registrationMethod` is the server method that takes the token.
    void init(Callback success, Callback failure, bool forcedOnIos, std::string registrationMethod);

    /// The device's token, a secret; nothing unless registered.
    std::optional<std::string> regId() const;
    bool isRegistered() const { return m_isRegistered; }
    bool isLocalSupported() const;
    bool isPushSupported() const;

    void registerDevice();
    void unregisterDevice();
    /// Reports the token to the game server, over a connection of its own.
    void registerDeviceInBDD(const std::string& method, const std::string& token);

    /// `date` is in milliseconds since 1970.
    void scheduleLocalNotification(std::int64_t date, int id, const std::string& ticker,
                                   const std::string& title, const std::string& message,
                                   const std::string& data);
    /// Schedules each <notification> of a <notifications> element. Dates are written "12/31/2026" or
    /// "2026-12-31", with an optional "23:59" or "23:59:59".
    void parseXML(const pugi::xml_node& description);
    void cancelNotification(int id);
    void cancelNotifications();
    void removeBadge();

private:
    void startLocal();
    void startPush();
    void onPush(const PushNews& news);
    void onRegistered();
    void fail();
    void stopWatchdog();

    Callback m_successCallback;
    Callback m_failedCallback;
    std::string m_regRemoteMethod;
    bool m_isRegistered = false;
    Ref<Timer> m_timeout;
};

} // namespace glisk
