#pragma once

#include "local/server/Catalogue.hpp"
#include "runtime/core/Value.hpp"

#include <mutex>

namespace glisk {

class Accounts;
class Clock;
class Database;
class Player;

/// The local game server behind its HTTP front: checks each call and runs it against the store. Safe to use
/// from any thread; it never touches the runtime.
class GameServer
{
public:
    struct Settings
    {
        std::string databasePath;
        std::string secureKey;
        Catalogue catalogue;
    };

    /// The accounts and the clock must outlive it.
    GameServer(Settings settings, Accounts& accounts, const Clock& clock);
    ~GameServer();

    /// The answer record for a call envelope. Throws BadRequest, or Error when the store fails; either way
    /// nothing has changed.
    Value answer(const Value& envelope, const std::string& accessToken);
    static Value answerRecord(const Value& envelope, bool isAccepted, Value response = {});

    /// Runs `work` as one transaction. Throws BadRequest when there is no such account.
    void withPlayer(const std::string& uid, const std::function<void(Player&)>& work);

private:
    void registerDevice(const Value& args);
    void transaction(const std::function<void(Database&)>& work);

    const Settings m_settings;
    Accounts& m_accounts;
    const Clock& m_clock;
    std::mutex m_mutex;
    std::unique_ptr<Database> m_database;
};

} // namespace glisk
