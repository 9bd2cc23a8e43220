#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace glisk {

class Database;

struct Account
{
    /// Decimal digits.
    std::string uid;
    std::string name;

    bool operator==(const Account&) const = default;
};

/// The players of one data folder, shared by the social stand-in and the local game server:
/// `runtime().state<Accounts>()`. Nothing is written before the first operation. Safe to use from any thread,
/// and by several games at once. Every operation throws Error when the store cannot be used.
class Accounts
{
public:
    /// Those of the running application's data folder.
    Accounts();
    ~Accounts();

    /// The account of that name, made on first use.
    Account signUp(const std::string& name);
    std::optional<Account> findByName(const std::string& name);
    std::optional<Account> findByUid(const std::string& uid);
    /// Everyone who has signed up here, oldest first. All are friends of each other.
    std::vector<Account> everyone();

    bool likes(const std::string& uid, const std::string& pageId);
    void setLikes(const std::string& uid, const std::string& pageId, bool likes);

    /// Whether the player stays logged in from one start to the next.
    bool isLoginRemembered(const std::string& uid);
    void setLoginRemembered(const std::string& uid, bool remembered);

    /// A new access token, a secret that must not be logged, recorded or stored. It is good until this run
    /// ends, so a remembered login asks for a new one.
    std::string issueToken(const std::string& uid);
    /// Whose token it is; nothing for one that was never issued, or was revoked.
    std::optional<Account> verifyToken(const std::string& token);
    void revokeTokens(const std::string& uid);

    /// The https address of the player's generated picture, a square PNG from the local server.
    static std::string avatarAddress(const std::string& uid);

private:
    Database& database();

    std::string m_path;
    std::mutex m_mutex;
    std::unique_ptr<Database> m_database;
    /// The digest of each token, and its uid.
    std::vector<std::pair<std::string, std::string>> m_tokens;
};

} // namespace glisk
