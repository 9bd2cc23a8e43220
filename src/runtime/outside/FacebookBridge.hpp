#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

/// What the social network's bridge says at the end of a request.
struct FacebookAnswer
{
    enum class Kind
    {
        LoginSucceeded,
        LoginCancelled,
        LoginFailed,
        LoggedOut,
        ReadPermissionFailed,
        SessionInvalidated,

        RawResponse,
        RequestFailed,
        PublishPermissionUpdated,
        PublishPermissionFailed,

        DialogFinished,
        DialogCancelled,
        DialogFailed
    };

    Kind kind;
    /// A flag; a map whose `data` holds the payload of a Graph answer; or a dialog's result fields.
    Value data = {};
    std::string errorMessage = {};

    // Of a login that failed.
    int errorCode = 0;
    std::string errorCategory = {};
    std::string userMessage = {};
    /// Whether the network asks for `userMessage` to be shown.
    bool shouldNotifyUser = false;
};

/// The device's bridge to the social network. A reply comes on a later frame, or never.
class FacebookBridge
{
public:
    using Reply = std::function<void(const FacebookAnswer&)>;

    struct RequestDialog
    {
        std::string message;
        std::string title;
        /// Empty lets the player choose.
        std::string recipient;
        /// Joined with commas.
        std::string excludedIds;
        bool frictionless = true;
    };

    struct FeedDialog
    {
        std::string name;
        std::string caption;
        std::string link;
        std::string picture;
    };

    virtual ~FacebookBridge() = default;

    virtual void initialize(const std::string& appId) = 0;
    /// Whether it holds a session, which may date from an earlier run.
    virtual bool isAuthenticated() const = 0;
    /// A secret: never log or store it. Empty without a session.
    virtual std::string accessToken() const = 0;

    /// Permissions are joined with commas.
    virtual void authenticate(const std::string& readPermissions, Reply reply) = 0;
    virtual void requestPublishPermissions(const std::string& permissions, Reply reply) = 0;
    virtual void logout(Reply reply) = 0;

    virtual void graphRequest(const std::string& path, const std::string& method, const Value& parameters,
                              Reply reply) = 0;
    virtual void showRequestDialog(const RequestDialog& dialog, Reply reply) = 0;
    virtual void showFeedDialog(const FeedDialog& dialog, Reply reply) = 0;
};

} // namespace glisk
