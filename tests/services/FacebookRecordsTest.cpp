/*
 * Checks what the Facebook client puts into its requests and what it keeps from the replies, using
 * a bridge that lists each request. A test calls the client, hands it a reply through respond()
 * where one is needed, then reads the request list, the user record or the pictures announced by
 * ON_READY_PICTURE. The list grows until a test clears it, so the order of steps within a test
 * matters.
 */
#include "services/FacebookClientTest.hpp"

#include "framework/loader/VornLoader.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/io/Transfers.hpp"
#include "services/viral/FacebookGraphProfileApi.hpp"
#include "services/viral/FacebookStream.hpp"

namespace glisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(FacebookClientTest, OnlyDigitsEnterAQueryOrAPath)
{
    // Pasted as it is into an IN (...) list, this text would close the parenthesis and add a
    // condition of its own.
    const std::string hostile = "1) OR (1";
    client().getLikes({{"page", hostile}}, keepResult());
    client().getApiProfileById("../me");
    client().getPicturesApi(hostile, true);
    client().askPublishStreamToFriendByID(*make<FacebookStream>(FacebookStream::Content{}), "me/photos?");
    EXPECT_THAT(bridge->requests, IsEmpty());

    // The unusable id is dropped alone: the rest of the list still makes one query, here for 7
    // only.
    client().getPicturesProfiles({"7", hostile});
    EXPECT_THAT(bridge->requests, ElementsAre("SELECT uid,first_name,pic_square FROM user WHERE uid IN (7)"));

    client().deleteAllRequest();
    // Empties the list so that it shows only what the reply sets off: 12_34, digits joined by an
    // underscore, is deleted and the path is skipped.
    bridge->requests.clear();
    respond(rows("request_id", {"12_34", "me/permissions"}));
    EXPECT_THAT(bridge->requests, ElementsAre("DELETE 12_34"));
}

TEST_F(FacebookClientTest, ARowSetsOnlyTheNetworksFieldsAndOnlyTrustedPictures)
{
    FacebookGraphUser user;
    // The key register must not reach the registered flag, and a birthday without a year gives no
    // age, hence -1.
    user.load(Value::map({{"register", true}, {"sex", "femme"}, {"birthday_date", "03/15"}}));
    EXPECT_FALSE(user.registered);
    EXPECT_EQ(user.getGender(), FacebookGraphUser::GENDER_WOMAN);
    EXPECT_EQ(user.age(), -1);

    const std::pair<const char*, bool> pictures[] = {
        {"https://a.example/1.png", true}, {"http://127.0.0.1:8/1.png", true},
        {"http://a.example/1.png", false}, {"file:///etc/passwd", false},
        {"symbols/kit.symbols", false},    {"https://a.example/none.php", false}};
    for (const auto& [address, kept] : pictures) {
        // The same user is loaded again each time, so a refused address must also replace the
        // picture kept from the row before.
        user.load(Value::map({{"pic_square", address}}));
        EXPECT_EQ(user.picture(), kept ? address : "");
    }
}

TEST_F(FacebookClientTest, APictureThatFailsCountsAsNoneAndItsBatchGoesOn)
{
    const std::string lost = "https://a.example/lost.png";
    const std::string known = "https://a.example/known.png";
    // The predicate holds for every request, so the lost picture can end only by running out of
    // time.
    runtime().state<Transfers>().silenceIf([](const Request&) { return true; });
    VornLoader::setContent(known, Value::object(make<Bitmap>()));
    std::vector<std::string> ready;
    client().addEventListener(FacebookMgrEvent::ON_READY_PICTURE,
                              {nullptr, [&](const FacebookMgrEvent& event) {
                                   ready.push_back(event.user()->uid + " " + event.user()->picture());
                               }});

    client().getPicturesProfiles({"1", "2", "3"});
    // There is no row for user 3, who is therefore announced first and without a picture.
    respond(Value::list({Value::map({{"uid", "1"}, {"pic_square", lost}}),
                         Value::map({{"uid", "2"}, {"pic_square", known}})}));
    step(TIME_OUT_FRAMES);
    // User 2 comes after user 1 although the picture was at hand: one that is known still waits
    // behind one that is failing.
    EXPECT_THAT(ready, ElementsAre("3 ", "1 ", "2 " + known));
    EXPECT_THAT(takeEvents(), ElementsAre(FacebookMgrEvent::ON_GET_PICTURES));

    client().getPicturesProfiles({"1", "2"});
    // User 1 counts as known even though the picture was lost, so the size stays at the one query
    // of the first call.
    EXPECT_EQ(bridge->requests.size(), 1u) << "both are cached";
    EXPECT_THAT(takeEvents(), ElementsAre(FacebookMgrEvent::ON_GET_PICTURES));
}

TEST_F(FacebookClientTest, APageAndAnApplicationLoadTheirOwnFieldsAndPicture)
{
    const std::string picture = "https://a.example/logo.png";
    VornLoader::setContent(picture, Value::object(make<Bitmap>()));
    std::vector<std::string> ready;
    client().addEventListener(FacebookMgrEvent::ON_READY_PICTURE,
                              {nullptr, [&](const FacebookMgrEvent& event) {
                                   ready.push_back(event.profileApi()->getNameApi() + " " +
                                                   event.profileApi()->getImage());
                               }});

    // The flag picks the table: true reads name and pic_square from page, false reads display_name
    // and logo_url from application.
    client().getPicturesApi("5", true);
    respond(Value::list({Value::map({{"name", "Page"}, {"pic_square", picture}})}));
    client().getPicturesApi("6", false);
    respond(
        Value::list({Value::map({{"display_name", "Game"}, {"logo_url", "https://a.example/none.php"}})}));
    EXPECT_THAT(ready, ElementsAre("Page " + picture, "Game "));
    EXPECT_THAT(bridge->requests, ElementsAre(HasSubstr("FROM page WHERE page_id = 5"),
                                              HasSubstr("FROM application WHERE app_id = 6")));
}

} // namespace
} // namespace glisk
