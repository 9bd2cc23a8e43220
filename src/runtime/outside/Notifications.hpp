#pragma once

#include <functional>
#include <string>

namespace glisk {

struct LocalNotification
{
    int id = 0;
    std::string tickerText;
    std::string title;
    std::string body;
    int count = 1;
    bool vibrate = true;
    bool playSound = true;
    /// Seconds from now.
    int delay = 0;
    /// Handed back when it is shown or chosen.
    std::string data;
};

struct LocalNotificationNews
{
    enum class Kind
    {
        Shown,
        Chosen
    };

    Kind kind;
    int id;
    std::string data;
};

/// Notifications that the device shows by itself at a later time. Any operation may throw Error.
class LocalNotifications
{
public:
    virtual ~LocalNotifications() = default;

    /// Replaces the listener.
    virtual void listen(std::function<void(const LocalNotificationNews&)> listener) = 0;
    /// Replaces a pending one of the same id.
    virtual void post(const LocalNotification& notification) = 0;
    virtual void cancel(int id) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadgeNumber(int number) = 0;
};

struct PushNews
{
    enum class Kind
    {
        Registering,
        Registered,
        Unregistered,
        Received,
        Failed
    };

    Kind kind;
    /// The payload that was received, or why it failed.
    std::string text = {};
};

/// The platform's push service. News comes on a later frame, and any operation may throw Error.
class PushNotifications
{
public:
    virtual ~PushNotifications() = default;

    /// Replaces the listener.
    virtual void listen(std::function<void(const PushNews&)> listener) = 0;
    /// Whether the player allows this application's notifications.
    virtual bool areEnabled() const = 0;
    /// For the trace.
    virtual std::string version() const = 0;
    virtual std::string status() const = 0;

    virtual void registerDevice(const std::string& senderId) = 0;
    virtual void unregisterDevice() = 0;
    /// A secret; empty unless registered.
    virtual std::string deviceToken() const = 0;
    virtual void setBadgeNumber(int number) = 0;
};

} // namespace glisk
