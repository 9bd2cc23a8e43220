/*
 * Keeps accounts, likes and remembered logins in an SQLite file, and access tokens in memory only,
 * so those end with the process. One mutex guards both the connection and the token list, and each
 * public operation that uses them takes it itself. It is not recursive, so no operation may call
 * another while holding it. The file is opened by the first operation that needs it.
 */
#include "local/Accounts.hpp"

#include "local/Database.hpp"
#include "local/server/Addresses.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/io/Digest.hpp"
#include "runtime/io/Storage.hpp"
#include "runtime/io/Url.hpp"

#include <unistd.h>

#include <algorithm>

namespace glisk {
namespace {

constexpr Database::Sql SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        uid TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, remembered INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS likes (uid TEXT NOT NULL, page TEXT NOT NULL, PRIMARY KEY (uid, page)))";

std::optional<Account> accountOf(const Value& row)
{
    // Database::row gives an unset Value when nothing matched, which becomes an empty optional
    // here.
    return row.isSet() ? std::optional(Account{row["uid"].toString(), row["name"].toString()}) : std::nullopt;
}

// The uid follows from the name, so that what the game server keeps under it cannot pass to another player
// if the accounts are ever lost.
std::string uidOf(const std::string& name)
{
    // Eleven hex digits are below 16^11 = 17,592,186,044,416, so the sum stays between
    // 100,000,000,000,000 and 117,592,186,044,415: always 15 digits, and well within a long long.
    constexpr long long FIRST_UID = 100'000'000'000'000;
    constexpr std::size_t HEX_DIGITS = 11;
    return std::to_string(FIRST_UID + std::stoll(digest::sha256(name).substr(0, HEX_DIGITS), nullptr, 16));
}

std::string randomToken()
{
    // The digest turns the 32 random bytes into plain hex text, which can travel in an address or
    // a header.
    std::string bytes(32, '\0');
    if (::getentropy(bytes.data(), bytes.size()) != 0)
        throw Error("the system has no randomness for an access token");
    return digest::sha256(bytes);
}

} // namespace

Accounts::Accounts() : m_path(runtime().state<Storage>().pathOf("local/accounts.sqlite")) {}

Accounts::~Accounts() = default;

// The caller must hold m_mutex. If opening throws, m_database stays empty and the next operation
// tries again.
Database& Accounts::database()
{
    if (!m_database)
        m_database = std::make_unique<Database>(m_path, SCHEMA);
    return *m_database;
}

Account Accounts::signUp(const std::string& name)
{
    const std::scoped_lock lock(m_mutex);
    Account account{uidOf(name), name};
    // A known name leaves its row alone, including the remembered flag. The account can be
    // returned without reading it back, because the same name gives the same uid.
    database().change("INSERT INTO accounts (uid, name) VALUES (?, ?) ON CONFLICT (name) DO NOTHING",
                      {account.uid, name});
    return account;
}

std::optional<Account> Accounts::findByName(const std::string& name)
{
    const std::scoped_lock lock(m_mutex);
    return accountOf(database().row("SELECT uid, name FROM accounts WHERE name = ?", {name}));
}

std::optional<Account> Accounts::findByUid(const std::string& uid)
{
    const std::scoped_lock lock(m_mutex);
    return accountOf(database().row("SELECT uid, name FROM accounts WHERE uid = ?", {uid}));
}

std::vector<Account> Accounts::everyone()
{
    const std::scoped_lock lock(m_mutex);
    std::vector<Account> accounts;
    // The rowid grows with each insertion, which gives the order of signing up. Each row from a
    // query is set, so accountOf can be dereferenced.
    for (const Value& row : database().query("SELECT uid, name FROM accounts ORDER BY rowid"))
        accounts.push_back(*accountOf(row));
    return accounts;
}

bool Accounts::likes(const std::string& uid, const std::string& pageId)
{
    const std::scoped_lock lock(m_mutex);
    return database().row("SELECT 1 FROM likes WHERE uid = ? AND page = ?", {uid, pageId}).isSet();
}

void Accounts::setLikes(const std::string& uid, const std::string& pageId, bool likes)
{
    const std::scoped_lock lock(m_mutex);
    // Both statements may be repeated: a second like is ignored, and removing a missing one
    // deletes nothing.
    if (likes)
        database().change("INSERT OR IGNORE INTO likes VALUES (?, ?)", {uid, pageId});
    else
        database().change("DELETE FROM likes WHERE uid = ? AND page = ?", {uid, pageId});
}

bool Accounts::isLoginRemembered(const std::string& uid)
{
    const std::scoped_lock lock(m_mutex);
    return database().row("SELECT 1 FROM accounts WHERE uid = ? AND remembered", {uid}).isSet();
}

void Accounts::setLoginRemembered(const std::string& uid, bool remembered)
{
    const std::scoped_lock lock(m_mutex);
    // The last condition skips the write when the flag already has this value. The numbers in the
    // placeholders let the second parameter be used twice.
    database().change("UPDATE accounts SET remembered = ?2 WHERE uid = ?1 AND remembered <> ?2",
                      {uid, remembered});
}

std::string Accounts::issueToken(const std::string& uid)
{
    const std::scoped_lock lock(m_mutex);
    std::string token = randomToken();
    // Only the digest is kept; the token itself goes to the caller. Earlier tokens of the same uid
    // stay good.
    m_tokens.emplace_back(digest::sha256(token), uid);
    return token;
}

std::optional<Account> Accounts::verifyToken(const std::string& token)
{
    std::unique_lock lock(m_mutex);
    const auto found =
        std::ranges::find(m_tokens, digest::sha256(token), &decltype(m_tokens)::value_type::first);
    if (found == m_tokens.end())
        return std::nullopt;
    // The uid is copied because the list may change once the lock is gone. The lock must go first,
    // since findByUid takes the same mutex and would otherwise wait forever.
    const std::string uid = found->second;
    lock.unlock();
    return findByUid(uid);
}

void Accounts::revokeTokens(const std::string& uid)
{
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_tokens, [&](const auto& token) { return token.second == uid; });
}

std::string Accounts::avatarAddress(const std::string& uid)
{
    return fmt::format("{}{}{}.png", addresses::SERVER, addresses::AVATARS, url::encode(uid));
}

} // namespace glisk
