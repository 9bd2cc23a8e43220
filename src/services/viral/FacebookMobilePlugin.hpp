#pragma once

#include "runtime/outside/FacebookBridge.hpp"

#include <cstdint>
#include <optional>

namespace glisk {

class EventDispatcher;
class Timer;

/// The only code that talks to the social network's bridge. One request is pending at a time: a new one
/// replaces it, and the answer to a replaced or timed-out request reaches nobody. A watchdog ends every
/// request but a dialog that gets no answer.
class FacebookMobilePlugin : public Object
{
public:
    /// No result means failure.
    using Result = std::function<void(const Value& result, const std::string& error)>;
    /// Null means success.
    using LoginResult = std::function<void(const FacebookAnswer* failure)>;

    static constexpr int TIMEOUT_CHECK_VALUE = 1000;
    static constexpr int TIMEOUT_MAX_VALUE = 15'000;

    static bool isSupported();

    /// Throws Error on a device without a bridge.
    FacebookMobilePlugin();

    void initFacebook(const Ref<EventDispatcher>& mgr, std::string appId, std::string readPermissions);

    /// Succeeds inside the call when the bridge holds a session.
    void login(LoginResult callback);
    /// Calls back at once unless a login has succeeded since the last logout, or it is forced.
    void logout(std::function<void()> callback, bool forced = false);
    std::string accessToken() const { return m_bridge.accessToken(); }
    bool isFacebookAuthenticated() const { return m_bridge.isAuthenticated(); }

    void fqlQuery(const std::string& query, Result callback);
    /// `queries` maps names to queries.
    void fqlMultiQuery(const Value& queries, Result callback);
    void graphReq(const std::string& path, Result callback);
    void postDatas(const std::string& path, Result callback, const Value& data);
    void deleteDatas(const std::string& path, Result callback, const Value& data = {});
    void requestNewFacebookPublishPermissions(const std::string& permissions, Result callback);
    void publishInstall();

    /// The result's `to` lists those who were asked.
    void showRequestDialog(const std::string& message, const std::string& title, const Value& data,
                           const std::string& recipient, const std::vector<std::string>& excludedIds,
                           Result callback);
    /// Takes a post's Graph object.
    void showFeedDialog(const Value& post);
    void deleteAllRequest();

private:
    using Kind = FacebookAnswer::Kind;
    using Reply = FacebookBridge::Reply;

    /// Makes `handler` the pending one, and gives the reply to hand to the bridge. With `timeoutKind` the
    /// watchdog answers in the bridge's place when that stays silent.
    Reply expect(Reply handler, std::optional<Kind> timeoutKind = std::nullopt);
    Reply expectResult(Result callback);
    void deliver(const FacebookAnswer& answer);
    void onTimeOutCheck();
    void deleteRequests(const Value& rows);

    FacebookBridge& m_bridge;
    Weak<EventDispatcher> m_mgr;
    std::string m_appId;
    std::string m_readPermissions;
    bool m_hasCacheInformation = false;
    bool m_loggingOut = false;

    Reply m_reqCallback;
    int m_requestNumber = 0;
    std::int64_t m_sentAt = 0;
    Kind m_timeoutEventType = Kind::RequestFailed;
    Ref<Timer> m_timeoutCheck;
};

} // namespace glisk
