/*
 * Checks which addresses the local link opener accepts and in what form it passes them on, using
 * the runtime's record of outside calls as evidence.
 */
#include "local/LocalLinks.hpp"

#include "runtime/outside/OutsideServices.hpp"
#include "support/RuntimeTest.hpp"

namespace glisk {
namespace {

class LinksTest : public RuntimeTest
{
protected:
    void prepare() override { runtime().outside().provide<Links>(make<LocalLinks>()); }
};

TEST_F(LinksTest, OnlyWebAndSocialAddressesReachTheHost)
{
    for (const char* refused : {"", "file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "--help",
                                " http://a.example", "http:a"}) {
        EXPECT_FALSE(openLink(refused)) << refused;
        EXPECT_FALSE(canOpenLink(refused)) << refused;
    }
    EXPECT_TRUE(runtime().outside().takeCalls().empty());

    EXPECT_TRUE(openLink("https://a.example/?title=`a b`\n&x=%20"));
    // The backtick, blank and line break are escaped, while the existing %20 stays as it is and
    // does not become %2520.
    EXPECT_EQ(runtime().outside().takeCalls().at(0).args.item(0),
              "https://a.example/?title=%60a%20b%60%0A&x=%20");
    EXPECT_TRUE(openLink("twitter://user?screen_name=a"));
    EXPECT_TRUE(canOpenLink("https://a.example/"));
    EXPECT_FALSE(canOpenLink("fb://page/1"));
}

} // namespace
} // namespace glisk
