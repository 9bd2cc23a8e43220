#include "app/RoadTest.hpp"
#include "local/Accounts.hpp"
#include "runtime/core/Text.hpp"

namespace glisk {
namespace {

/// Each call on the road after a run that waits for an answer, as "service.call".
const std::string CALLS[] = {
    "facebook.logout",
    "facebook.authenticate",
    "facebook.me",
    "facebook.friends",
    "facebook.friendsWhoPlay",
    "facebook.likes",
    "server.Init",
    "facebook.requestPublishPermissions",
    "server.SetScore",
    "server.GetScores",
    "facebook.users",
    "server.avatar",
    "rating.show",
    "chartboost.cacheInterstitial",
    "chartboost.showInterstitial",
    "admob.showInterstitial",
};

const std::map<std::string, Conduct> FAULTS = {{"refuses", Conduct::Refuse},
                                               {"fails", Conduct::Fail},
                                               {"answersGarbage", Conduct::Garbage},
                                               {"staysSilent", Conduct::Silent}};

using Case = std::tuple<std::string, std::pair<const std::string, Conduct>>;

class OutsideFaultsTest : public RoadTest, public testing::WithParamInterface<Case>
{};

TEST_P(OutsideFaultsTest, ThePlayerGetsBackToTheMenuWithTheStatisticsIntact)
{
    const auto& [call, fault] = GetParam();

    // A friend on the board and a remembered login bring every call onto the road.
    startAs("Bob");
    endRunWith(100);
    click("btnConnect");
    waitForBoard();
    Accounts& accounts = runtime().state<Accounts>();
    accounts.setLoginRemembered(accounts.signUp("Ada").uid, true);

    options.player = "Ada";
    start([&] { tell(text::split(call, ".")[0], text::split(call, ".")[1], fault.second); });
    waitFor("btnPlay");
    // The first run ends with the rating prompt, and the next two with one advertisement network each.
    const int runs = call.starts_with("admob") ? 3 : call.starts_with("chartboost") ? 2 : 1;
    for (int run = 0; run < runs; ++run) {
        endRunWith(400);
        ASSERT_TRUE(pressOnToMenu());
    }
    EXPECT_GT(count(takeCalls(), call), 0);

    startAs("Ada");
    EXPECT_EQ(stat(MetasMgr::GAMES_ENDED), 1 + runs);
    EXPECT_EQ(stat(MetasMgr::HIGHSCORE), 400);
}

INSTANTIATE_TEST_SUITE_P(EachCall, OutsideFaultsTest,
                         testing::Combine(testing::ValuesIn(CALLS), testing::ValuesIn(FAULTS)),
                         [](const testing::TestParamInfo<Case>& info) {
                             return text::replaceAll(std::get<0>(info.param), ".", "_") + "_" +
                                    std::get<1>(info.param).first;
                         });

} // namespace
} // namespace glisk
