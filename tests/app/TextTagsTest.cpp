/*
 * Checks how tags in texts and links are filled in, and how the posts built from such texts come
 * out. Each test starts from the game's menu, then drives the interpreter held by the loader or
 * the stream manager singleton. Values reach the tags from a context passed with the call, from
 * Config or from the player's profile, so the tests set these up before they ask for a text.
 */
#include "app/AppTest.hpp"
#include "framework/system/Config.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/text/TextField.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/achievements/MetasMgr.hpp"
#include "services/viral/VeskaLocalisationInterpreter.hpp"
#include "services/viral/VeskaStreamMgr.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

class TextTagsTest : public AppTest
{
protected:
    void SetUp() override { startToMenu(); }

    // This dereferences the loader's interpreter, so startToMenu must have put one in place before
    // a test body runs.
    static VeskaLocalisationInterpreter& tags() { return *VeskaLoader::getInstance().locInterpreter; }
    static VeskaStreamMgr& posts() { return VeskaStreamMgr::getInstance(); }
};

TEST_F(TextTagsTest, KnownTagsAreReplacedAndAllElseStays)
{
    const Value context = Value::map({{"sales_front", 0.07}, {"title", "Wax"}});
    // The tag #points# brings its own spaces, which is why "#game##points#in" becomes "Glisk
    // points in". Tags without a value, such as #name# here, vanish, whereas unknown tags and lone
    // "#" signs stay as written. Anything after a colon inside a tag is dropped from the output,
    // and the fraction 0.07 is shown as 7.
    const std::pair<const char*, const char*> cases[] = {{"#game##points#in #lang#", "Glisk points in en"},
                                                         {"#name#ab#game#", "abGlisk"},
                                                         {"#name##score##streamversion##game#", "Glisk"},
                                                         {"we are #1 in #game#", "we are #1 in Glisk"},
                                                         {"#other# ## #", "#other# ## #"},
                                                         {"#game:a,b:c#!", "Glisk!"},
                                                         {"#sales#% #gift_name#", "7% Wax"},
                                                         {"#ratingstore#", "on Google Play"}};
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(tags().doInterpretText(source, context), expected) << source;
    // With no context, these tags give an empty text instead of staying in place.
    EXPECT_EQ(tags().doInterpretText("#sales##achid##gamename#"), "");
    EXPECT_THAT([] { tags().doInterpretText("#streamid#"); },
                testing::ThrowsMessage<Error>(
                    "VeskaLocalisationInterpreter::evalFunct::command not found::getPlayerStreamIdScore"));
}

TEST_F(TextTagsTest, ANameFromOutsideIsNeitherExpandedNorMarkup)
{
    // The name holds markup, an entity and a known tag, and its last "#" meets the "lang#" that
    // follows it in the source. If the two were read together as #lang#, the result would end in
    // "en".
    const std::string name = "<b>#game#</b> &amp; #";
    const std::string once = tags().doInterpretText("#gamename#lang#", Value::map({{"gamename", name}}));
    const auto field = make<TextField>();
    // The result goes through the interpreter a second time, so the name has to survive repeated
    // passes as well as the HTML parser.
    field->setHtmlText(tags().doInterpretText(once));
    // Word joiners, U+2060, have no width and are taken out so that the visible text can be
    // compared.
    EXPECT_EQ(text::replaceAll(field->text(), "\u2060", ""), name + "lang#");
}

TEST_F(TextTagsTest, ValuesInALinkArePercentEncoded)
{
    Config::set("likeGameName", "a&b=c #é");
    Config::set("versionStream", "1 2");
    // The "?" before the version comes from the tag itself and stays bare, while the value behind
    // it is encoded: "1 2" becomes "?1%202". The "é" turns into its two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(tags().doInterpretLink("https://x.example/#fan##streamversion#"),
              "https://x.example/a%26b%3Dc%20%23%C3%A9?1%202");
}

TEST_F(TextTagsTest, APostIsBuiltFromItsFormat)
{
    Config::fields().version = "3.0.2";
    const std::string link = "https://apps.glisk.example/en/?ref=stream_share";
    const Value actions = Value::list({Value::map({{"name", "Play Glisk"}, {"link", link}})});
    const auto share = posts().createStreamFB("share");
    // Passing false leaves the actions as a list that can be compared directly. The default call
    // further down gives them as JSON text, which has to be decoded first.
    EXPECT_EQ(share->getPublishGraphPost(false),
              Value::map({{"link", link},
                          {"picture", "https://www.glisk.example/posts/Share.png?3.0.2"},
                          {"name", "Come and ride in Glisk!"},
                          {"caption", {}},
                          {"source", "https://www.glisk.example/video"},
                          {"actions", actions},
                          {"ref", "share"}}));
    EXPECT_EQ(json::decode(share->getPublishGraphPost()["actions"].toString()), actions);
    EXPECT_FALSE(posts().createStreamFB("defi")->getPublishGraphPost().has("ref"));

    // Quotes in a context value come out as character references in the title, so they cannot end
    // an attribute.
    EXPECT_THAT(
        posts().createStreamFB("STREAM_LEVEL6", Value::map({{"title", "l'\"x"}}))->getAttachmentTitle(),
        testing::HasSubstr("l&#39;&#34;x"));
}

TEST_F(TextTagsTest, ACodeWithNoFormatGivesAPostWithNoPicture)
{
    EXPECT_FALSE(posts().hasStreamForCode("nothing"));
    VeskaAchievement::Definition definition;
    definition.attachment = "nothing";
    const auto medal = make<VeskaAchievement>(definition);
    // An unknown attachment code still yields a post object, and what is left unset is its
    // picture.
    EXPECT_FALSE(medal->attachement()->getPublishGraphPost()["picture"].isSet());
    EXPECT_EQ(medal->getPicture(), nullptr);
}

TEST_F(TextTagsTest, TheChallengeNamesTheBestScoreOnceThereIsOne)
{
    EXPECT_EQ(posts().getDefiMsg(), "Come and take me on in Glisk!");
    VeskaLoader& veska = VeskaLoader::getInstance();
    // A fresh profile, initialised from an empty map, replaces the loader's own, so the 900 points
    // are what the message has to name.
    veska.profile = make<VeskaProfile>();
    veska.profile->initialize(Value::map(), veska.settings().scoreClass);
    veska.profile->updateScore(veska.makeScore(900), Value::map());
    EXPECT_EQ(posts().getDefiMsg(), "I scored 900 points in Glisk. Can you beat that?");
}

} // namespace
} // namespace glisk
