#pragma once

#include "framework/event/Subscriptions.hpp"
#include "runtime/core/Value.hpp"

namespace glisk {

class FacebookMgrEvent;
class VeskaMessageFBMobile;

/// Connects the player: asks, logs in to the social network, reads their likes and announces them to the game
/// server, whose answer becomes the facade's profile. One connect is under way at a time.
class VeskaConnectFlow : public Object
{
public:
    using Callback = std::function<void()>;

    /// The network's code for a login that is worth trying again.
    static constexpr int ERROR_CODE_RETRY = 9001;

    /// Runs `success` once the player is connected, which may be at once, or `cancel` when they give up.
    /// While a connect is under way it only asks again, and the first caller's callbacks stay.
    void ensureConnection(Callback success, Callback cancel, const std::string& message);

    /// Sends "Init" and makes the profile. Exactly one of the callbacks runs.
    void announcePlayer(Callback success, Callback failure);
    /// Whether the facade's profile is that of the player who logged in last.
    bool hasProfile() const;

    void login(bool userAction);
    void cancel();
    void fail(const FacebookMgrEvent* event = nullptr);
    void updateSavedDatas();
    void onLikes(const Value& results, const std::string& failure);

private:
    void onLoggedOut();
    void onLoginReady();
    bool makeProfile(const Value& answer);
    void complete();
    void forgetConnect();

    Callback m_success;
    Callback m_cancel;
    Weak<VeskaMessageFBMobile> m_popUp;
    Subscriptions m_loginListeners;
    bool m_profileIsStale = false;
};

} // namespace glisk
