/*
 * Runs each listed outside call under five conducts and compares what its caller hears. A Sender
 * starts the call and its callbacks append to a shared text; the fixture sets the conduct first,
 * steps some frames and then reads that text. The texts need not have a particular wording, only
 * differ from one another in the required ways, so every callback has to write something
 * recognisable.
 */
#include "local/Accounts.hpp"
#include "local/LocalAdNetworks.hpp"
#include "local/LocalFacebook.hpp"
#include "local/LocalRating.hpp"
#include "local/server/LocalGameServer.hpp"
#include "runtime/amf/RemotingConnection.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/io/Digest.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/io/Transfer.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

/// What came back from one call, as text; empty while nothing has.
using Heard = std::shared_ptr<std::string>;

/// Sends one call to its stand-in; what it hears goes into the text.
using Sender = std::function<void(const Heard&)>;

constexpr const char* PLAYER = "Ada";
// An answer that takes more frames than this counts as silence.
constexpr int FRAMES_TO_ANSWER = 5;

Accounts& accounts()
{
    return runtime().state<Accounts>();
}

/// The stand-ins that have a call under way, kept for as long as the run.
struct Kept
{
    std::vector<Ref<Object>> objects;
};

template <class T, class... Args>
Ref<T> standIn(Args&&... args)
{
    // The senders drop their own reference as soon as they return, while answers arrive in later
    // frames. The copy in Kept stops the object from dying in between.
    const auto made = make<T>(std::forward<Args>(args)...);
    runtime().state<Kept>().objects.push_back(made);
    return made;
}

std::string describe(const FacebookAnswer& answer)
{
    // Kind, message and data all go in, so two answers that differ in just one of them still give
    // different texts.
    return fmt::format("kind {} {} {}", static_cast<int>(answer.kind), answer.errorMessage,
                       json::encode(answer.data));
}

FacebookBridge::Reply into(const Heard& heard)
{
    // The callback owns a share of the text, so an answer that comes after heardUnder() has
    // returned still has somewhere to go.
    return [heard](const FacebookAnswer& answer) { *heard += describe(answer); };
}

Sender graph(std::string path, Value parameters = {})
{
    return [path = std::move(path), parameters = std::move(parameters)](const Heard& heard) {
        standIn<LocalFacebook>(PLAYER)->graphRequest(path, "GET", parameters, into(heard));
    };
}

Sender fql(const std::string& query)
{
    return graph("/fql", Value::map({{"q", query}}));
}

Sender server(const char* method, Value args)
{
    return [method, args = std::move(args)](const Heard& heard) {
        // The token goes into both the query and the digest. It is issued at sending time, because
        // accounts belong to the runtime of the current test.
        const std::string token = accounts().issueToken(accounts().signUp(PLAYER).uid);
        const Value envelope = Value::map({{"method", method},
                                           {"args", args},
                                           {"id", 3},
                                           {"secure", digest::sha256("powderovermoonlight_" + token)}});
        // The three callbacks mark their text differently, so a result, a fault and a failed
        // connection cannot be mistaken for each other.
        make<RemotingConnection>("https://gateway.glisk.example/amf?access_token=" + token)
            ->call("veska_glisk_mobile.Proxy", {envelope},
                   {[heard](const Value& answer) { *heard += "result " + json::encode(answer); },
                    [heard](const Value& fault) { *heard += "fault " + fault["code"].toString(); },
                    [heard](const Value&) { *heard += "no answer"; }});
    };
}

Sender avatar()
{
    return [](const Heard& heard) {
        // The status alone would not tell a picture from garbage sent with the same status, so the
        // start of the body is compared with the PNG signature as well.
        Transfer::start({Accounts::avatarAddress(accounts().signUp(PLAYER).uid)},
                        [heard](const Response& response) {
                            *heard += fmt::format("status {} {}", response.status,
                                                  response.body.starts_with("\x89PNG") ? "png" : "other");
                        });
    };
}

Sender rating()
{
    return [](const Heard& heard) {
        const auto dialog = standIn<LocalRating>();
        // The listener is set before show(), so an outcome reported during that call is heard too.
        // An Error thrown by show() is also a way to misbehave and is written down instead of
        // ending the test.
        dialog->setListener([heard](AppRating::Outcome outcome) {
            *heard += fmt::format("outcome {} ", static_cast<int>(outcome));
        });
        try {
            dialog->show();
        } catch (const Error&) {
            *heard += "throws";
        }
    };
}

/// Listens to every outcome a network has, and names them in the order they come.
template <class Network>
Ref<Network> listenedTo(const Heard& heard, std::initializer_list<EventType> outcomes)
{
    // Listeners are attached before the caller starts the request, so an outcome raised at once is
    // not lost. The order of events is part of the text: the same events in another order count as
    // a different answer.
    const auto network = standIn<Network>();
    for (const EventType outcome : outcomes) {
        network->outcomes().addEventListener(
            outcome, {nullptr, [heard, outcome] { *heard += std::string(outcome) + " "; }});
    }
    return network;
}

const std::initializer_list<EventType> CHARTBOOST_OUTCOMES = {Chartboost::CACHED, Chartboost::FAILED_TO_LOAD,
                                                              Chartboost::CLICKED, Chartboost::DISMISSED,
                                                              Chartboost::CLOSED};
const std::initializer_list<EventType> ADMOB_OUTCOMES = {AdMob::RECEIVED, AdMob::FAILED_TO_RECEIVE,
                                                         AdMob::SCREEN_PRESENTED, AdMob::SCREEN_DISMISSED,
                                                         AdMob::LEAVE_APPLICATION};

struct Call
{
    const char* service;
    const char* name;
    Sender send;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; otherwise
// it would show the raw bytes of the struct.
void PrintTo(const Call& call, std::ostream* out)
{
    *out << call.service << "." << call.name;
}

/// Each call on the road from the end of a run to the main menu that waits for an answer.
const Call CALLS[] = {
    {"facebook", "logout", [](const Heard& heard) { standIn<LocalFacebook>(PLAYER)->logout(into(heard)); }},
    {"facebook", "authenticate",
     [](const Heard& heard) { standIn<LocalFacebook>(PLAYER)->authenticate("email", into(heard)); }},
    {"facebook", "me", fql("SELECT uid,first_name,pic_square FROM user WHERE uid=me()")},
    {"facebook", "friends", graph("/me/friends")},
    {"facebook", "friendsWhoPlay", fql("SELECT uid FROM user WHERE uid IN (1) AND is_app_user=1")},
    {"facebook", "likes", graph("/fql", Value::map({{"q", Value::map({{"fangame", "page_id='3'"}})}}))},
    {"facebook", "users", fql("SELECT uid,first_name,pic_square FROM user WHERE uid IN (1)")},
    {"facebook", "requestPublishPermissions",
     [](const Heard& heard) {
         standIn<LocalFacebook>(PLAYER)->requestPublishPermissions("publish_actions", into(heard));
     }},
    {"server", "Init", server("Init", Value::map({{"game_version", "glisk_mobile"}}))},
    {"server", "SetScore", server("SetScore", Value::map({{"score", 10}}))},
    {"server", "GetScores", server("GetScores", Value::map({{"page", 0}, {"length", 6}}))},
    {"server", "avatar", avatar()},
    {"rating", "show", rating()},
    {"chartboost", "cacheInterstitial",
     [](const Heard& heard) {
         const auto network = listenedTo<LocalChartboost>(heard, CHARTBOOST_OUTCOMES);
         network->cacheInterstitial();
         // Whether an advertisement is ready is asked in a posted task, after the request has
         // returned. The weak reference can be locked without a check because Kept still holds the
         // network.
         runtime().post([heard, network = Weak<LocalChartboost>(network)] {
             if (network.lock()->hasCachedInterstitial())
                 *heard += "ready";
         });
     }},
    {"chartboost", "showInterstitial",
     [](const Heard& heard) { listenedTo<LocalChartboost>(heard, CHARTBOOST_OUTCOMES)->showInterstitial(); }},
    {"admob", "showInterstitial",
     [](const Heard& heard) { listenedTo<LocalAdMob>(heard, ADMOB_OUTCOMES)->showInterstitial({}); }},
};

class StandInConductsTest : public RuntimeTest, public testing::WithParamInterface<Call>
{
protected:
    void prepare() override
    {
        // The server has to exist before the gateway and avatar calls are sent, and the player's
        // login is remembered before any Facebook call is made.
        runtime().state<LocalGameServer>();
        accounts().setLoginRemembered(accounts().signUp(PLAYER).uid, true);
    }

    std::string heardUnder(Conduct conduct)
    {
        runtime().state<Conducts>().set(GetParam().service, GetParam().name, conduct);
        const auto heard = std::make_shared<std::string>();
        GetParam().send(heard);
        step(FRAMES_TO_ANSWER);
        // A dialog or a house card answers for the player, who is not here to press it.
        Stage& overlay = runtime().overlay();
        if (overlay.numChildren() > 0)
            *heard += "shown";
        // Whatever was shown is removed, or it would count as shown under the next conduct too.
        overlay.removeChildren();
        return *heard;
    }
};

// The road's fault test trusts that a stand-in told to misbehave really does, each in its own way.
TEST_P(StandInConductsTest, MisbehavesInEachWayItIsTold)
{
    const std::string answer = heardUnder(Conduct::Answer);
    const std::string refused = heardUnder(Conduct::Refuse);
    const std::string failed = heardUnder(Conduct::Fail);
    const std::string garbage = heardUnder(Conduct::Garbage);
    const std::string silence = heardUnder(Conduct::Silent);

    EXPECT_NE(answer, "");
    // Refusal, failure and garbage must each be heard and must each differ from the proper answer.
    // Refusal and failure may sound the same, but neither may sound like garbage.
    EXPECT_THAT((std::vector{refused, failed, garbage}),
                testing::Each(testing::AllOf(testing::Ne(answer), testing::Ne(""))));
    EXPECT_THAT((std::vector{refused, failed}), testing::Each(testing::Ne(garbage)));
    // An empty text also means that nothing appeared on the overlay, since that would have added
    // "shown".
    EXPECT_EQ(silence, "");
    // The misbehaviour was asked for, so the errors it reported are taken away here.
    takeErrors();
}

INSTANTIATE_TEST_SUITE_P(EachCall, StandInConductsTest, testing::ValuesIn(CALLS),
                         [](const testing::TestParamInfo<Call>& info) {
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // hence facebook_logout and not the dotted form that PrintTo()
                             // writes.
                             return fmt::format("{}_{}", info.param.service, info.param.name);
                         });

} // namespace
} // namespace glisk
