/*
 * Serves the social network's calls from the local accounts. A call that takes a Reply goes
 * through serve(), which records it, waits for the Conduct and then either runs the call's work or
 * makes up a failure or a garbage answer. The work runs at answer time, so it sees the login as it
 * is then. The login lives in m_session, which is read through session(), so that a remembered one
 * is taken up first; me() throws without one, and serve() turns that into the call's failure.
 */
#include "local/LocalFacebook.hpp"

#include "local/LocalGraph.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"

#include <algorithm>

namespace glisk {
namespace {

using Kind = FacebookAnswer::Kind;

Accounts& accounts()
{
    return runtime().state<Accounts>();
}

/// Well enough formed to get past a careless reader.
FacebookAnswer garbage()
{
    const Value row =
        Value::map({{"uid", "1) OR (1"}, {"id", "../me"}, {"pic_square", "file:///etc/passwd"}});
    // The one row sits beside a number and a string, so a reader that takes each entry for a map
    // is put to the test as well.
    return {Kind::RawResponse, Value::map({{"data", Value::list({row, 7, "?"})}})};
}

} // namespace

void LocalFacebook::initialize(const std::string& appId)
{
    receive("initialize", Value::list({appId}));
}

const LocalFacebook::Session* LocalFacebook::session() const
{
    // The exchange marks the recall as done before it is tried, so it happens once even if the
    // accounts cannot be read. In that case the player simply counts as logged out until
    // authenticate() succeeds.
    if (!std::exchange(m_recalled, true)) {
        try {
            const std::optional<Account> account = accounts().findByName(m_player);
            if (account && accounts().isLoginRemembered(account->uid))
                m_session = {*account, accounts().issueToken(account->uid)};
        } catch (const Error& error) {
            Log::warning("The remembered login cannot be read: {}", error.what());
        }
    }
    return m_session ? &*m_session : nullptr;
}

const Account& LocalFacebook::me() const
{
    if (!session())
        throw Error("nobody is logged in");
    return session()->account;
}

std::string LocalFacebook::accessToken() const
{
    return session() ? session()->token : "";
}

void LocalFacebook::authenticate(const std::string& readPermissions, Reply reply)
{
    serve("authenticate", Value::list({readPermissions}), {Kind::LoginCancelled, Kind::LoginFailed},
          std::move(reply), [this] {
              const Account account = accounts().signUp(m_player);
              accounts().setLoginRemembered(account.uid, true);
              // The session is set last, after the account work that can throw, so a failed login
              // leaves the previous session as it was.
              m_session = {account, accounts().issueToken(account.uid)};
              // Without this, a first session() call after the login would recall it again and
              // replace the token just issued.
              m_recalled = true;
              return FacebookAnswer{Kind::LoginSucceeded};
          });
}

void LocalFacebook::logout(Reply reply)
{
    serve("logout", Value::list(), {Kind::SessionInvalidated, Kind::SessionInvalidated}, std::move(reply),
          [this] {
              // Asking session() also takes up a remembered login, so a logout that is the first
              // call of a run still forgets it. The reset comes last because me() needs the
              // session. With nobody logged in the answer is LoggedOut all the same.
              if (session()) {
                  accounts().setLoginRemembered(me().uid, false);
                  accounts().revokeTokens(me().uid);
                  m_session.reset();
              }
              return FacebookAnswer{Kind::LoggedOut};
          });
}

void LocalFacebook::requestPublishPermissions(const std::string& permissions, Reply reply)
{
    serve("requestPublishPermissions", Value::list({permissions}),
          {Kind::PublishPermissionFailed, Kind::RequestFailed}, std::move(reply), [this] {
              // The answer carries the login state: with nobody logged in it is still
              // PublishPermissionUpdated, but with false.
              return FacebookAnswer{Kind::PublishPermissionUpdated, isAuthenticated()};
          });
}

void LocalFacebook::graphRequest(const std::string& path, const std::string& method, const Value& parameters,
                                 Reply reply)
{
    // Copied into the work, which runs after the caller's references may have ended. The name is
    // worked out now, since the call is recorded under it.
    const LocalGraph::Request request{path, method, parameters};
    serve(LocalGraph::nameOf(request), Value::list({path, method, parameters}),
          {Kind::RequestFailed, Kind::RequestFailed}, std::move(reply), [this, request] {
              const Value payload = LocalGraph(accounts(), me()).answer(request);
              return FacebookAnswer{Kind::RawResponse, Value::map({{"data", payload}})};
          });
}

void LocalFacebook::showRequestDialog(const RequestDialog& dialog, Reply reply)
{
    serve("showRequestDialog",
          Value::list({dialog.message, dialog.title, dialog.recipient, dialog.excludedIds}),
          {Kind::DialogCancelled, Kind::DialogFailed}, std::move(reply), [this, dialog] {
              const std::vector<std::string> excluded = text::split(dialog.excludedIds, ",");
              Value recipients = Value::list();
              // An empty recipient means all friends, and exclusion wins over choice. With friends
              // 7, 8 and 9, no recipient and "7,9" excluded, "to" holds only 8; with recipient 7
              // it would be empty.
              for (const Account& other : LocalGraph(accounts(), me()).friends()) {
                  const bool chosen = dialog.recipient.empty() || dialog.recipient == other.uid;
                  if (chosen && std::ranges::find(excluded, other.uid) == excluded.end())
                      recipients.push(other.uid);
              }
              return FacebookAnswer{Kind::DialogFinished, Value::map({{"to", recipients}})};
          });
}

void LocalFacebook::showFeedDialog(const FeedDialog& dialog, Reply reply)
{
    serve("showFeedDialog", Value::list({dialog.name, dialog.caption, dialog.link, dialog.picture}),
          {Kind::DialogCancelled, Kind::DialogFailed}, std::move(reply), [this] {
              // The id is made from the player's uid, as in "12_0" for uid 12, so each post of one
              // player gets the same id.
              return FacebookAnswer{Kind::DialogFinished, Value::map({{"post_id", me().uid + "_0"}})};
          });
}

void LocalFacebook::serve(const std::string& call, Value args, Failures failures, Reply reply,
                          std::function<FacebookAnswer()> work)
{
    // The work runs only for Conduct::Answer, so a refused, failed or garbled call changes no
    // account and no session.
    const auto answerFor = [=](Conduct conduct) -> FacebookAnswer {
        if (conduct == Conduct::Refuse)
            return {failures.refused, {}, "refused"};
        if (conduct == Conduct::Fail)
            return {failures.failed, {}, "failed"};
        if (conduct == Conduct::Garbage)
            return garbage();
        try {
            return work();
        } catch (const Error& error) {
            Log::warning("The social network cannot serve {}: {}", call, error.what());
            return {failures.failed, {}, error.what()};
        }
    };
    // The reply is called outside the try block above, so an Error that the receiver throws is not
    // mistaken for a failure of the work.
    answerLater(call, std::move(args), [=](Conduct conduct) { reply(answerFor(conduct)); });
}

} // namespace glisk
