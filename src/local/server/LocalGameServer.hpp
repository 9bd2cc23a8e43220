#pragma once

#include "local/StandIn.hpp"

#include <optional>

namespace glisk {

class Accounts;
class GameServer;
class HttpFront;
struct Request;

/// Stands in for the maker's server: `runtime().state<LocalGameServer>()`. From then on requests to the
/// shipped address reach a real server on a loopback port, which starts at the first of them. See
/// docs/server.md.
class LocalGameServer final : public StandIn
{
public:
    /// The ids of the two fan pages, whose likes (Accounts::setLikes) unlock a slot of the slot machine.
    static constexpr const char* GAME_PAGE_ID = "000000000000003";
    static constexpr const char* MAKER_PAGE_ID = "000000000000002";

    LocalGameServer();
    ~LocalGameServer() override;

    /// The launch parameters with which a host page names this server, its catalogues and the fan pages.
    static Value launchParameters();

    /// What a payment or advertising provider reports behind the game's back. Each call credits once, and
    /// throws Error for an unknown player or pack, or when the store fails. `packId` is as "cash_pack_50".
    void creditCashPack(const std::string& uid, const std::string& packId);
    /// Answers the cash that the offer paid.
    int creditOffer(const std::string& uid);
    void creditVideo(const std::string& uid);

    /// What the server holds for a player, for the host page and for tests: `zots`, `cash`, `energy`, `xp`,
    /// `score`, `soundOn`, and `stock`, a map from item id to count.
    Value holdings(const std::string& uid);

protected:
    void construct() override;

private:
    std::optional<std::string> addressFor(const Request& request);
    GameServer& game();

    Accounts& m_accounts;
    std::unique_ptr<GameServer> m_game;
    std::unique_ptr<HttpFront> m_front;
};

} // namespace glisk
