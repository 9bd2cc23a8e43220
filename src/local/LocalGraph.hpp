#pragma once

#include "local/Accounts.hpp"
#include "runtime/core/Value.hpp"

namespace glisk {

/// Answers the game's Graph requests from the local accounts, as seen by one of them. It recognises the
/// queries that the game sends; it does not interpret the query language.
class LocalGraph
{
public:
    struct Request
    {
        std::string path;
        std::string method;
        Value parameters;
    };

    /// "me", "friends", "friendsWhoPlay", "users", "likes", "page", "application", "requests", "profile",
    /// "post", "delete" or "unknown".
    static std::string nameOf(const Request& request);

    LocalGraph(Accounts& accounts, Account me) : m_accounts(accounts), m_me(std::move(me)) {}

    /// The payload. Throws Error for a request that it does not know.
    Value answer(const Request& request) const;
    /// Everybody else.
    std::vector<Account> friends() const;

private:
    Value friendRows(const std::string& idField) const;
    Value userRows(const std::string& query) const;
    Value likeSets(const Value& queries) const;
    Value profile(const std::string& uid) const;

    Accounts& m_accounts;
    Account m_me;
};

} // namespace glisk
