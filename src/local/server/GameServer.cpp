/*
 * Carries out the calls that reach the local game server. answer() handles device registration
 * first, then checks the access token and the envelope's digest, looks the method up by name and
 * runs it on a Player. The Player exists only inside a transaction on the shared database, which
 * opens at first use. A failed check yields a record marked as not accepted, whereas a malformed
 * call throws BadRequest.
 */
#include "local/server/GameServer.hpp"

#include "local/Accounts.hpp"
#include "local/server/Methods.hpp"
#include "local/server/Player.hpp"
#include "runtime/io/Digest.hpp"
#include "runtime/time/Clock.hpp"

#include <algorithm>

namespace glisk {
namespace {

struct Method
{
    std::string_view name;
    Value (*run)(Player& player, const Value& args);
};

// Names are matched exactly, case included. RegisterDevice is absent because answer() deals with
// it before any account is known.
constexpr Method METHODS[] = {
    {"Init", methods::init},
    {"SetScore", methods::setScore},
    {"GetScores", methods::getScores},
    {"UpdateRecords", methods::updateRecords},
    {"SetSoundSetting", methods::setSoundSetting},
    {"BuyItemWithZots", methods::buyItemWithZots},
    {"BuyItemWithCash", methods::buyItemWithCash},
    {"UseItem", methods::useItem},
    {"GetStock", methods::getStock},
    {"GetNbZots", methods::getNbZots},
    {"GetNbCash", methods::getNbCash},
    {"Code", methods::code},
    {"RegisterGifts", methods::registerGifts},
    {"ValidSlotMachine", methods::validSlotMachine},
};

constexpr std::size_t MAX_DEVICE_FIELD_BYTES = 64;

} // namespace

GameServer::GameServer(Settings settings, Accounts& accounts, const Clock& clock)
    : m_settings(std::move(settings)), m_accounts(accounts), m_clock(clock)
{}

// Defined here because the header only declares Database, and destroying the unique_ptr needs the
// complete type.
GameServer::~GameServer() = default;

Value GameServer::answerRecord(const Value& envelope, bool isAccepted, Value response)
{
    return Value::map(
        {{"id", envelope["id"].toInt()}, {"secure_check", isAccepted}, {"response", std::move(response)}});
}

Value GameServer::answer(const Value& envelope, const std::string& accessToken)
{
    if (!envelope["method"].isText())
        throw BadRequest("the call names no method");
    const std::string name = envelope["method"].toString();
    // A device registers at start-up, before anybody has logged in.
    if (name == "RegisterDevice") {
        registerDevice(envelope["args"]);
        return answerRecord(envelope, true, true);
    }

    const auto account = m_accounts.verifyToken(accessToken);
    // The account is tested first, so the digest is computed only for a token that verified. The
    // expected text is the key, an underscore and the token, hashed together; the client has to
    // join them in the same order.
    if (!account || envelope["secure"] != Value(digest::sha256(m_settings.secureKey + "_" + accessToken)))
        return answerRecord(envelope, false);

    const Method* method = std::ranges::find(METHODS, name, &Method::name);
    if (method == std::end(METHODS))
        throw BadRequest("there is no such method");
    Value response;
    // The response is filled in during the transaction but returned only after it has ended, so a
    // failure there throws instead of reporting success.
    withPlayer(account->uid, [&](Player& player) { response = method->run(player, envelope["args"]); });
    return answerRecord(envelope, true, std::move(response));
}

// Nothing is ever pushed from here, so a digest is enough to tell devices apart.
void GameServer::registerDevice(const Value& args)
{
    const std::string token = args["uid"].toString();
    const std::string os = args["os"].toString();
    const std::string version = args["version"].toString();
    if (token.empty() || std::max(os.size(), version.size()) > MAX_DEVICE_FIELD_BYTES)
        throw BadRequest("a device needs a token, and a short system name and version");
    transaction([&](Database& database) {
        database.change("INSERT OR REPLACE INTO devices VALUES (?, ?, ?)",
                        {digest::sha256(token), os, version});
    });
}

void GameServer::withPlayer(const std::string& uid, const std::function<void(Player&)>& work)
{
    // An unknown uid is turned down before the lock is taken or the database opened.
    if (!m_accounts.findByUid(uid))
        throw BadRequest("there is no such player");
    transaction([&](Database& database) {
        // The time is read once and cut to whole seconds, so all that the work records through
        // this Player carries the same moment.
        Player player(database, m_settings.catalogue, m_accounts, uid, m_clock.epochMillis() / 1000);
        work(player);
    });
}

void GameServer::transaction(const std::function<void(Database&)>& work)
{
    // Held for the opening and the whole transaction, so transactions run one at a time. The mutex
    // is not recursive: `work` must not call withPlayer() or transaction() again.
    const std::scoped_lock lock(m_mutex);
    // If opening throws, the pointer stays null and the next call tries again.
    if (!m_database)
        m_database = std::make_unique<Database>(m_settings.databasePath, Player::SCHEMA);
    m_database->transaction([&] { work(*m_database); });
}

} // namespace glisk
