/*
 * Registers the device for push messages and sends its token to the game server. init() stores the
 * callbacks, starts the local notifications and, where push is available and wanted, goes on to
 * startPush(), which listens, starts a timer and asks for registration. The service answers
 * through onPush(): a registration stops the timer, sends the token and runs the success callback,
 * while a failure, an error in init() or the time limit ends in fail().
 */
#include "framework/net/NotificationsMgr.hpp"

#include "framework/gui/GUIDispatcher.hpp"
#include "framework/net/RemoteClientEvent.hpp"
#include "framework/system/Config.hpp"
#include "framework/utils/UtilsDevice.hpp"
#include "framework/utils/UtilsObject.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/amf/RemotingConnection.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/outside/Notifications.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "runtime/time/Timer.hpp"

#include <utility>

namespace glisk {
namespace {

// Null where the device has no push service, so callers check isPushSupported() before they use
// it.
PushNotifications* pushService()
{
    return runtime().outside().find<PushNotifications>();
}

void checkPayload(const std::string& payload)
{
    try {
        // The decoded value is dropped; decoding serves to log a malformed payload, whose error
        // ends here and does not reach the service that delivered it.
        json::decode(payload);
    } catch (const Error& error) {
        Log::trace("Error NotificationsMgr::notificationHandler::JSON.parse: {}", error.what());
    }
}

// Serves the onError of the token report, which thereby also sends FAILED on the bus; its onFault
// is merely logged.
void onRemoteRegisteringError(const Value& information)
{
    Log::trace("NotificationsMgr::onRemoteRegisteringError::{}", UtilsObject::toString(information));
    GUIDispatcher::getInstance().dispatchEvent(RemoteClientEvent(RemoteClientEvent::FAILED));
}

} // namespace

NotificationsMgr& NotificationsMgr::getInstance()
{
    return runtime().state<NotificationsMgr>();
}

void NotificationsMgr::init(Callback success, Callback failure, bool forcedOnIos,
                            std::string registrationMethod)
{
    // The callbacks are stored before any step that can throw, because fail() below runs the
    // stored one.
    m_successCallback = std::move(success);
    m_failedCallback = std::move(failure);
    m_regRemoteMethod = std::move(registrationMethod);
    try {
        startLocal();
        // Support is tested first, as areEnabled() is called through the pointer. Android and
        // forcedOnIos skip the question whether notifications are enabled.
        if (isPushSupported() && (UtilsDevice::isAndroid() || forcedOnIos || pushService()->areEnabled()))
            return startPush();
        Log::trace("NotificationsMgr::init::disabled::{}", isPushSupported());
    } catch (const Error& error) {
        Log::trace("Error NotificationsMgr::init: {}", error.what());
    }
    // Reached when push is missing or disabled and after an error. If startPush() threw with its
    // timer already running, fail() stops that timer too.
    fail();
}

void NotificationsMgr::startPush()
{
    PushNotifications& push = *pushService();
    push.listen(guarded(this, &NotificationsMgr::onPush));
    // The badge is cleared only by a change of its number.
    push.setBadgeNumber(1);
    push.setBadgeNumber(0);

    Log::trace("NotificationsMgr: push service {}, {}", push.version(), push.status());
    // A second init() may find the timer of the first still running, which would otherwise report
    // a failure of its own later.
    stopWatchdog();
    m_timeout =
        Timer::after(REGISTRATION_LIMIT_MILLIS, {this, [this] {
                                                     Log::trace("Error NotificationsMgr (PN)::onTimeOut");
                                                     fail();
                                                 }});
    // Comes last, so that an answer arriving during the call already finds the listener and a
    // timer to stop.
    registerDevice();
}

std::optional<std::string> NotificationsMgr::regId() const
{
    // The token is read from the service at each call. The flag is set by news from that service,
    // so the pointer is not null when the flag is true.
    return m_isRegistered ? std::optional(pushService()->deviceToken()) : std::nullopt;
}

bool NotificationsMgr::isPushSupported() const
{
    return pushService() != nullptr;
}

void NotificationsMgr::registerDevice()
{
    if (!isPushSupported())
        return;
    Log::trace("NotificationsMgr::registerDevice: registering...");
    pushService()->registerDevice(Config::get("GCM_SENDER_ID").toString());
}

void NotificationsMgr::unregisterDevice()
{
    if (!isPushSupported())
        return;
    Log::trace("NotificationsMgr::unregisterDevice: unregistering...");
    // The flag m_isRegistered stays true until the service reports Unregistered to onPush().
    pushService()->unregisterDevice();
}

void NotificationsMgr::onPush(const PushNews& news)
{
    switch (news.kind) {
    case PushNews::Kind::Registering:
        // The timer keeps running here, so a registration that never gets past this stage still
        // ends in fail() after 15 seconds.
        return Log::trace("NotificationsMgr: push registration in progress");
    case PushNews::Kind::Registered:
        return onRegistered();
    case PushNews::Kind::Unregistered:
        m_isRegistered = false;
        return;
    case PushNews::Kind::Received:
        return checkPayload(news.text);
    case PushNews::Kind::Failed:
        Log::trace("Error NotificationsMgr (PN): {}", news.text);
        return fail();
    }
}

void NotificationsMgr::onRegistered()
{
    // Must come before regId(), which returns nothing while the flag is false and is dereferenced
    // two lines on.
    m_isRegistered = true;
    stopWatchdog();
    registerDeviceInBDD(m_regRemoteMethod, *regId());
    // A copy is called, because the callback may call init() again and so replace the member while
    // it runs. It does not wait for the server's answer to the token.
    if (const Callback callback = m_successCallback)
        callback();
}

// Can run more than once for one init(), for example at the time limit and again when the service
// reports Failed.
void NotificationsMgr::fail()
{
    stopWatchdog();
    if (const Callback callback = m_failedCallback)
        callback();
}

void NotificationsMgr::stopWatchdog()
{
    // The member is emptied before the timer is stopped, so a repeated call finds null and does
    // nothing.
    if (const auto timer = std::exchange(m_timeout, nullptr))
        timer->stop();
}

void NotificationsMgr::registerDeviceInBDD(const std::string& method, const std::string& token)
{
    Log::trace("NotificationsMgr::registerDeviceInBDD:{}:(token withheld)", method);
    // The token travels as "uid" and is kept out of the log line above.
    const Value args =
        Value::map({{"uid", token}, {"os", Config::get("source")}, {"version", Config::fields().version}});
    make<RemotingConnection>(Config::fields().gateway + "?push_registering=true")
        ->call(Config::get("service").toString() + ".Proxy",
               {Value::map({{"method", method}, {"args", args}, {"tick", 0}})},
               {.onResult = [](const Value&) { Log::trace("NotificationsMgr::onRemoteRegisteringSuccess"); },
                .onFault = [](const Value&) { Log::trace("NotificationsMgr::onRemoteRegisteringFailed"); },
                .onError = onRemoteRegisteringError});
}

} // namespace glisk
