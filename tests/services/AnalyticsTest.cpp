#include "framework/system/FlurryFacade.hpp"
#include "framework/system/VornTracker.hpp"
#include "local/LocalAnalytics.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public RuntimeTest
{
protected:
    void prepare() override
    {
        runtime().outside().provide<GoogleAnalytics>(make<LocalAnalytics>());
        runtime().outside().provide<Flurry>(make<LocalFlurry>());
    }

    static std::vector<std::string> hits()
    {
        std::vector<std::string> lines;
        // Taking the calls also clears them, so each check sees just what came after the previous
        // one.
        for (const OutsideCall& call : runtime().outside().takeCalls())
            lines.push_back(call.call + json::encode(call.args));
        return lines;
    }
};

TEST_F(AnalyticsTest, MirrorsHitsAndLeavesOutEmptyFields)
{
    const auto tracker = VornTracker::createMobile("UA-0", "KEY");
    EXPECT_THAT(hits(), ElementsAre(R"(useTracker["UA-0"])", R"(setAppVersion["0.0.0"])", "startSession[]"));

    tracker->trackPage("Help");
    EXPECT_THAT(hits(), ElementsAre(R"(sendScreenView["Help"])", R"(logEvent["Page",{"page":"Help"}])"));
    tracker->trackEvent("Game", "level", "", 3);
    // The empty label keeps its place as null in the positional call but is left out of the named
    // fields.
    EXPECT_THAT(hits(), ElementsAre(R"(sendEvent["Game","level",null,3])",
                                    R"(logEvent["Game",{"action":"level","value":3}])"));
    tracker->trackEvent("Url", "click", "Store");
    EXPECT_THAT(hits(), ElementsAre(R"(sendEvent["Url","click","Store",null])",
                                    R"(logEvent["Url",{"action":"click","label":"Store"}])"));
    EXPECT_THROW(FlurryFacade::log("other", FlurryTag::GAME), Error);
}

TEST_F(AnalyticsTest, EachServiceWorksWithoutTheOther)
{
    EXPECT_FALSE(VornTracker::getInstance());
    VornTracker::createMobile("UA-0");
    // Throws away the calls made by creating the tracker.
    hits();
    VornTracker::getInstance()->trackError(true, "lost");
    EXPECT_THAT(hits(), ElementsAre(R"(sendException[true,"lost"])"));

    // Providing null withdraws the service; the tracker must then be created anew, this time with
    // the second service's key.
    runtime().outside().provide<GoogleAnalytics>(nullptr);
    VornTracker::createMobile("UA-0", "KEY");
    VornTracker::getInstance()->trackError(true, "lost");
    EXPECT_THAT(hits(), ElementsAre("startSession[]", R"(logEvent["Error",{"description":"lost"}])"));
}

} // namespace
} // namespace glisk
