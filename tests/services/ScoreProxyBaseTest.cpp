/*
 * Checks that counters turn into signed base-seven text and back without loss.
 */
#include "runtime/core/Error.hpp"
#include "services/score/AScoreProxy.hpp"

#include <gtest/gtest.h>

#include <climits>

namespace glisk {
namespace {

TEST(AScoreProxyTest, CountersSurviveTheirBaseSevenForm)
{
    // 342 is 6*49 + 6*7 + 6, hence 666. INT_MIN has no positive counterpart in an int.
    for (const auto& [value, text] :
         {std::pair{0, "0"}, {7, "10"}, {342, "666"}, {-8, "-11"}, {INT_MIN, "-104134211162"}}) {
        EXPECT_EQ(AScoreProxy::encode(value), text);
        EXPECT_EQ(AScoreProxy::decode(text), value);
    }
    // 7 is no digit in base seven.
    EXPECT_THROW(AScoreProxy::decode("17"), Error);
}

} // namespace
} // namespace glisk
