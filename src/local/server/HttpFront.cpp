/*
 * Translates HTTP requests into game calls and file look-ups. serve() first strips an optional
 * conduct folder from the path, then sends a POST to the gateway and other requests to the avatars
 * or the published files. The gateway decodes one AMF call, runs it through GameServer and encodes
 * the result or a fault. Pictures that exist only as SVG drawings are turned into PNG on request.
 * The conduct makes the server refuse, fail or answer with garbage on demand, and it is passed
 * along as an argument instead of being stored.
 */
#include "local/server/HttpFront.hpp"

#include "local/Accounts.hpp"
#include "local/server/Addresses.hpp"
#include "local/server/GameServer.hpp"
#include "local/server/Methods.hpp"
#include "local/server/Pictures.hpp"
#include "runtime/amf/Amf.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/library/Assets.hpp"

namespace glisk {
namespace {

enum HttpStatus
{
    OK = 200,
    BAD_REQUEST = 400,
    FORBIDDEN = 403,
    NOT_FOUND = 404,
    SERVER_ERROR = 500
};

constexpr std::size_t MAX_REQUEST_BYTES = 256 << 10;
constexpr std::string_view PUBLISHED_FOLDER = "server/";
constexpr std::string_view PNG = ".png";
constexpr const char* PNG_TYPE = "image/png";
constexpr const char* GARBAGE = "<<% garbage";

// A conduct travels in the request's own path, so that the server's threads share no state with tests.
constexpr std::pair<Conduct, std::string_view> CONDUCT_FOLDERS[] = {
    {Conduct::Refuse, "refuse/"}, {Conduct::Fail, "fail/"}, {Conduct::Garbage, "garbage/"}};

// Shortens `text` only on a match, so callers can try several prefixes in turn on the same view.
bool removePrefix(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

// Removes one folder at most: "fail/amf" becomes "amf" with Conduct::Fail, and a path without a
// known folder is left as it is.
Conduct takeConduct(std::string_view& path)
{
    for (const auto& [conduct, folder] : CONDUCT_FOLDERS) {
        if (removePrefix(path, folder))
            return conduct;
    }
    return Conduct::Answer;
}

// Keys lose the folder, so "server/shop.xml" is found as "shop.xml". The values are views of the
// assets' own data, so the assets must outlive the map.
std::map<std::string, std::string_view> publishedFiles(const Assets& assets)
{
    std::map<std::string, std::string_view> files;
    for (const std::string& path : assets.paths()) {
        if (path.starts_with(PUBLISHED_FOLDER))
            files.emplace(path.substr(PUBLISHED_FOLDER.size()), assets.get(path));
    }
    return files;
}

amf::Message fault(const amf::Message& call, const char* code, const char* description)
{
    return {call.response + amf::ON_STATUS, "null",
            Value::map({{"level", "error"}, {"code", code}, {"description", description}})};
}

} // namespace

// The callback leads to serve(), which reads the other members, so they must be ready before
// m_server can pass it a request.
HttpFront::HttpFront(GameServer& game, Accounts& accounts, const Assets& assets)
    : m_game(game), m_accounts(accounts), m_files(publishedFiles(assets)),
      m_server(MAX_REQUEST_BYTES, [this](const auto& question) { return serve(question); })
{}

// The counterpart of takeConduct(): it adds the folder that the latter strips. Conduct::Answer has
// no folder and gets the plain address.
std::string HttpFront::address(Conduct conduct) const
{
    for (const auto& [each, folder] : CONDUCT_FOLDERS) {
        if (each == conduct)
            return m_server.address() + std::string(folder);
    }
    return m_server.address();
}

HttpFront::Reply HttpFront::serve(const LoopbackServer::Question& question) const
{
    std::string_view path = question.path;
    const Conduct conduct = takeConduct(path);
    // The conduct is handed on for a gateway call because there it shapes the AMF answer; for the
    // other requests it is settled right below by the HTTP status or the body.
    if (question.isPost)
        return path == addresses::GATEWAY ? serveGateway(question, conduct) : Reply{NOT_FOUND};

    if (conduct == Conduct::Garbage)
        return {OK, GARBAGE};
    if (conduct != Conduct::Answer)
        return {conduct == Conduct::Refuse ? FORBIDDEN : SERVER_ERROR};
    if (removePrefix(path, addresses::AVATARS))
        return serveAvatar(path);
    if (removePrefix(path, addresses::FILES))
        return serveFile(std::string(path));
    return {NOT_FOUND};
}

HttpFront::Reply HttpFront::serveGateway(const LoopbackServer::Question& question, Conduct conduct) const
{
    std::vector<amf::Message> calls;
    // A body that cannot be decoded offers no call to reply to, so this error goes out as a plain
    // HTTP status. Once a call is known, failures travel as AMF faults under status 200.
    try {
        calls = amf::decode(question.body);
    } catch (const Error& error) {
        return {BAD_REQUEST, error.what()};
    }
    if (calls.size() != 1)
        return {BAD_REQUEST, "a request must hold one call"};

    const amf::Message& call = calls.front();
    amf::Message reply;
    try {
        reply = {call.response + amf::ON_RESULT, "null", runCall(call, question.accessToken, conduct)};
    } catch (const BadRequest& error) {
        // BadRequest has to be caught ahead of the general handler so that its text reaches the
        // caller. Other failures are logged in detail but reported with a fixed text.
        reply = fault(call, "Server.BadRequest", error.what());
    } catch (const std::exception& error) {
        Log::warning("The local game server failed: {}", error.what());
        reply = fault(call, "Server.Failed", "the server could not carry out the call");
    }
    return {OK, amf::encode({reply}), amf::CONTENT_TYPE};
}

Value HttpFront::runCall(const amf::Message& call, const std::string& accessToken, Conduct conduct) const
{
    // Only the end of the target is checked; which method runs is decided by the envelope, the
    // first item of the body.
    if (!call.target.ends_with(".Proxy"))
        throw BadRequest("there is no such procedure");
    const Value& envelope = call.body.item(0);
    switch (conduct) {
    case Conduct::Refuse:
        return GameServer::answerRecord(envelope, false);
    case Conduct::Fail:
        // Caught in serveGateway(), so the client sees the same "Server.Failed" fault as for a
        // real failure.
        throw Error("it was told to");
    case Conduct::Garbage:
        return GameServer::answerRecord(envelope, true, GARBAGE);
    default:
        return m_game.answer(envelope, accessToken);
    }
}

HttpFront::Reply HttpFront::serveAvatar(std::string_view name) const
{
    if (!name.ends_with(PNG))
        return {NOT_FOUND};
    // What is left is the account's uid: "42.png" asks for the avatar of account "42". Drawing it
    // needs "avatar.svg" among the published files.
    name.remove_suffix(PNG.size());
    const auto account = m_accounts.findByUid(std::string(name));
    return account ? Reply{OK,
                           pictures::toPng(pictures::avatar(m_files.at("avatar.svg"), account->name),
                                           "an avatar"),
                           PNG_TYPE}
                   : Reply{NOT_FOUND};
}

HttpFront::Reply HttpFront::serveFile(const std::string& name) const
{
    // A published file of the exact name takes precedence. Failing that, both "hat.png" and "hat"
    // lead to "hat.svg", which is sent as a PNG.
    const bool isPng = name.ends_with(PNG);
    if (const auto file = m_files.find(name); file != m_files.end()) {
        const char* otherType = name.ends_with(".xml") ? "application/xml" : "application/octet-stream";
        return {OK, std::string(file->second), isPng ? PNG_TYPE : otherType};
    }
    // The picture of an item that is won is asked for by the item's id alone.
    const auto drawing = m_files.find(name.substr(0, name.size() - (isPng ? PNG.size() : 0)) + ".svg");
    if (drawing == m_files.end())
        return {NOT_FOUND};
    return {OK, pictures::toPng(std::string(drawing->second), drawing->first), PNG_TYPE};
}

} // namespace glisk
