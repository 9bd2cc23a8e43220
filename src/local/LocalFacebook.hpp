#pragma once

#include "local/Accounts.hpp"
#include "local/StandIn.hpp"
#include "runtime/outside/FacebookBridge.hpp"

namespace glisk {

/// The service "facebook": a social network of the data folder's local accounts. It logs `player` in without
/// a question, remembers that from one start to the next, and grants every permission. Posts and requests
/// are only recorded. A Graph request is recorded under the name that LocalGraph gives it.
class LocalFacebook final : public StandIn, public FacebookBridge
{
public:
    explicit LocalFacebook(std::string player) : StandIn("facebook"), m_player(std::move(player)) {}

    void initialize(const std::string& appId) override;
    bool isAuthenticated() const override { return session() != nullptr; }
    std::string accessToken() const override;

    void authenticate(const std::string& readPermissions, Reply reply) override;
    void requestPublishPermissions(const std::string& permissions, Reply reply) override;
    void logout(Reply reply) override;

    void graphRequest(const std::string& path, const std::string& method, const Value& parameters,
                      Reply reply) override;
    void showRequestDialog(const RequestDialog& dialog, Reply reply) override;
    void showFeedDialog(const FeedDialog& dialog, Reply reply) override;

private:
    struct Session
    {
        Account account;
        std::string token;
    };

    /// The answers of one call when it is told to refuse, and when it fails.
    struct Failures
    {
        FacebookAnswer::Kind refused;
        FacebookAnswer::Kind failed;
    };

    /// Replies on the next frame with what `work` gives. When that throws Error, the call fails.
    void serve(const std::string& call, Value args, Failures failures, Reply reply,
               std::function<FacebookAnswer()> work);
    /// Null when logged out. The first use takes up a remembered login.
    const Session* session() const;
    /// Throws Error when logged out.
    const Account& me() const;

    std::string m_player;
    mutable std::optional<Session> m_session;
    mutable bool m_recalled = false;
};

} // namespace glisk
