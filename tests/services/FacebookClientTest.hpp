/*
 * Supplies the Facebook client tests with a bridge that notes requests and holds the latest reply
 * until the test uses it. The fixture connects that bridge to the client according to the device,
 * collects the client's events by type, and offers helpers that play the service's part in a
 * login, a logout or a plain answer. Replies run at once inside answer(), so the effects can be
 * checked on the next line.
 */
#pragma once

#include "framework/gui/GUIDispatcher.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "services/viral/FacebookMgrVeska.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

namespace glisk {

/// Answers only when the test does.
class ManualBridge final : public FacebookBridge
{
public:
    void initialize(const std::string&) override {}
    bool isAuthenticated() const override { return authenticated; }
    std::string accessToken() const override { return "token"; }
    void authenticate(const std::string&, Reply reply) override { take("authenticate", reply); }
    void requestPublishPermissions(const std::string& what, Reply reply) override { take(what, reply); }
    void logout(Reply reply) override { take("logout", reply); }
    void showFeedDialog(const FeedDialog& dialog, Reply reply) override
    {
        take("feed " + dialog.name, reply);
    }

    void showRequestDialog(const RequestDialog& dialog, Reply reply) override
    {
        take("request except " + dialog.excludedIds, reply);
    }

    void graphRequest(const std::string& path, const std::string& method, const Value& parameters,
                      Reply reply) override
    {
        // All queries share the path /fql, so the query text is noted instead; other requests read
        // like "GET /me/friends".
        take(path == "/fql" ? parameters["q"].toString() : method + " " + path, reply);
    }

    bool authenticated = false;
    std::vector<std::string> requests;
    Reply last;

private:
    void take(std::string request, Reply reply)
    {
        requests.push_back(std::move(request));
        // Just the newest reply is kept; a test that wants an older one must copy it before the
        // next request.
        last = std::move(reply);
    }
};

// Builds a service's list of records: rows("id", {"2", "3"}) gives two maps, with id 2 and id 3.
inline Value rows(const char* field, std::initializer_list<const char*> ids)
{
    Value list = Value::list();
    for (const char* id : ids)
        list.push(Value::map({{field, id}}));
    return list;
}

/// The client on a bridge that the test answers by hand.
class FacebookClientTest : public RuntimeTest
{
protected:
    using Kind = FacebookAnswer::Kind;
    /// Past the watchdog's limit and its next check.
    static constexpr int TIME_OUT_FRAMES = 17 * 25;

    void prepare() override
    {
        bridge = std::make_shared<ManualBridge>();
        // The desktop gets no bridge, and a browser gets one but no initialized client.
        if (settings.device.kind != DeviceKind::Desktop)
            runtime().outside().provide<FacebookBridge>(bridge);
        if (settings.device.kind != DeviceKind::Browser)
            client().initialize(&stage(), "1", false);
        for (const EventType type : {FacebookMgrEvent::READY, FacebookMgrEvent::CONNECTION_ERROR,
                                     FacebookMgrEvent::ON_GET_PICTURES, FacebookMgrEvent::DIALOG_CLOSE})
            hear(client(), type);
        // ERROR is announced on the shared dispatcher and not by the client.
        hear(GUIDispatcher::getInstance(), FacebookMgrEvent::ERROR);
    }

    void hear(EventDispatcher& source, EventType type)
    {
        source.addEventListener(type,
                                {nullptr, [this](const Event& event) { events.push_back(event.type()); }});
    }

    static FacebookMgr& client() { return FacebookMgrVeska::getInstance(); }
    // Calls a copy, because handling the answer may send another request, which replaces `last`
    // while the reply is still running.
    void answer(const FacebookAnswer& what) { FacebookBridge::Reply(bridge->last)(what); }
    void respond(Value payload) { answer({Kind::RawResponse, Value::map({{"data", std::move(payload)}})}); }
    // Empties the list, so that the next check sees new events only.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    FacebookMgr::Result keepResult()
    {
        return [this](const Value& result, const std::string&) { results.push_back(result); };
    }

    void logInAs(const char* uid)
    {
        client().login();
        answer({Kind::LoginSucceeded});
        // Stops after the profile; the requests for friends that follow are left for the test to
        // answer.
        respond(rows("uid", {uid}));
    }

    void logOut()
    {
        client().logout();
        answer({Kind::LoggedOut});
    }

    std::shared_ptr<ManualBridge> bridge;
    std::vector<std::string> events;
    std::vector<Value> results;
};

} // namespace glisk
