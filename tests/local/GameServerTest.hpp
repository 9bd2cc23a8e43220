/*
 * Gives the game server tests a client of their own: players are named by plain words, and
 * requests travel through the same remoting and transfer classes that the program uses. Each send
 * or fetch starts a request, steps the runtime and returns what the callbacks left behind, so
 * tests read as if calls were synchronous.
 */
#pragma once

#include "local/Accounts.hpp"
#include "local/server/LocalGameServer.hpp"
#include "runtime/amf/RemotingConnection.hpp"
#include "runtime/io/Digest.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/io/Storage.hpp"
#include "runtime/io/Transfer.hpp"
#include "support/RuntimeTest.hpp"

namespace glisk {

/// Calls the local game server over its real transport.
class GameServerTest : public RuntimeTest
{
protected:
    static constexpr std::int64_t DAY_MILLIS = 86'400'000;
    static inline const std::string GATEWAY = "https://gateway.glisk.example/amf";

    void prepare() override { server(); }

    static LocalGameServer& server() { return runtime().state<LocalGameServer>(); }
    static Accounts& accounts() { return runtime().state<Accounts>(); }
    // Signs up on every use, so the tests depend on a repeated name leading back to the same
    // account.
    static std::string uid(const std::string& name) { return accounts().signUp(name).uid; }
    static std::string tokenOf(const std::string& name) { return accounts().issueToken(uid(name)); }
    static Value held(const std::string& name, const char* what)
    {
        return server().holdings(uid(name))[what];
    }

    /// The answer record, or "fault".
    Value send(const std::string& query, const Value& envelope)
    {
        Value outcome;
        // The callbacks write to a local by reference, so they have to run in the step() below,
        // before this method returns. A connection error fails the test and leaves the outcome
        // null.
        make<RemotingConnection>(GATEWAY + query)
            ->call("any.Proxy", {envelope},
                   {[&](const Value& answer) { outcome = answer; }, [&](const Value&) { outcome = "fault"; },
                    [](const Value& error) { ADD_FAILURE() << json::encode(error); }});
        step();
        return outcome;
    }

    static Value envelope(const std::string& token, const char* method, const Value& args)
    {
        // The digest ties the envelope to one token. The query's token is passed separately, so a
        // test can make the two disagree.
        const std::string secure = digest::sha256("powderovermoonlight_" + token);
        return Value::map({{"method", method}, {"args", args}, {"id", 7}, {"secure", secure}});
    }

    /// The method's result as that player, or "fault".
    Value call(const std::string& name, const char* method, const std::string& argsJson = "null")
    {
        const std::string token = tokenOf(name);
        const Value answer = send("?access_token=" + token, envelope(token, method, json::decode(argsJson)));
        return answer.isMap() ? answer["response"] : answer;
    }

    void setScore(const std::string& name, int score)
    {
        // ASSERT_EQ leaves only this helper when it fails; the calling test runs on. The doubled
        // braces are format escapes: 10 becomes {"score":10}.
        ASSERT_EQ(call(name, "SetScore", fmt::format(R"({{"score":{}}})", score)), true);
    }

    Response fetch(Request request)
    {
        Response result;
        Transfer::start(std::move(request), [&](const Response& response) { result = response; });
        step();
        return result;
    }

    static Storage& storage() { return runtime().state<Storage>(); }
};

} // namespace glisk
