#pragma once

#include "local/StandIn.hpp"
#include "local/server/LoopbackServer.hpp"

namespace glisk {

class Accounts;
class Assets;
class GameServer;

namespace amf {
struct Message;
}

/// The local game server's addresses: the AMF gateway, the avatars and the published files.
class HttpFront
{
public:
    /// Starts listening. The server, the accounts and the assets must outlive it.
    HttpFront(GameServer& game, Accounts& accounts, const Assets& assets);

    /// The address under which it treats every request in that way. It cannot be told to stay silent.
    std::string address(Conduct conduct) const;

private:
    using Reply = LoopbackServer::Reply;

    Reply serve(const LoopbackServer::Question& question) const;
    Reply serveGateway(const LoopbackServer::Question& question, Conduct conduct) const;
    Value runCall(const amf::Message& call, const std::string& accessToken, Conduct conduct) const;
    Reply serveAvatar(std::string_view name) const;
    Reply serveFile(const std::string& name) const;

    GameServer& m_game;
    Accounts& m_accounts;
    const std::map<std::string, std::string_view> m_files;
    /// Last, so that its threads end first.
    LoopbackServer m_server;
};

} // namespace glisk
