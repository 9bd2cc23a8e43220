/*
 * Clicks through the menus and checks which screen, sound state or outside link results. MenusTest
 * replaces the device's link opener with a recorder, which is handed over at each start, so one
 * recorder serves several launches in a test. Calls to the other outside services are read with
 * takeCalls(). Tests set options before openMenu(), because they take effect at the start, while
 * Config values are often changed with the menu already up.
 */
#include "app/AppTest.hpp"
#include "framework/system/Config.hpp"
#include "framework/tools/SoundManager.hpp"
#include "framework/tools/VornSound.hpp"
#include "game/main/MainGlisk.hpp"
#include "game/menus/ButtonConnect.hpp"
#include "game/menus/HelpHelmetPopUp.hpp"
#include "game/menus/SimpleButtonSound.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/outside/Links.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/logo/RepereShareBtn.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class MenusTest : public AppTest
{
protected:
    /// A device that has every application, or only a browser.
    struct OpenedLinks : Links
    {
        bool canOpen(const std::string& address) override
        {
            return hasApplications || address.starts_with("http");
        }
        bool open(const std::string& address) override
        {
            // The address is only noted down and success reported, so no test leaves the
            // application.
            opened.push_back(address);
            return true;
        }

        bool hasApplications = false;
        std::vector<std::string> opened;
    };

    void openMenu()
    {
        start([this] { runtime().outside().provide<Links>(links); });
        waitFor("StartMobile");
    }

    // Reading also empties the list, so each expectation sees only the links opened since the one
    // before.
    std::vector<std::string> takeLinks() { return std::exchange(links->opened, {}); }

    std::shared_ptr<OpenedLinks> links = std::make_shared<OpenedLinks>();
};

TEST_F(MenusTest, PlayStartsARunAtTheLowerQuality)
{
    openMenu();
    click("btnPlay");
    EXPECT_TRUE(shown("_Gmgr"));
    EXPECT_FALSE(shown("StartMobile"));
    EXPECT_THAT(takeCalls(), Contains(HasSubstr(R"(sendScreenView ["Game"])")));
    EXPECT_EQ(runtime().stage().quality(), StageQuality::Medium);

    MainGlisk::getInstance()->backToMainMenu();
    EXPECT_EQ(runtime().stage().quality(), StageQuality::High);

    // A menu that is gone no longer starts runs.
    click("btnHelp");
    // The help screen has replaced the menu. If the old menu were still listening, this request
    // would start a run.
    VeskaLoader::getInstance().askHasEnoughEnergy(Value::map());
    EXPECT_FALSE(shown("_Gmgr"));
}

TEST_F(MenusTest, HelpTurnsItsPagesAndAlwaysOpensOnTheFirst)
{
    openMenu();
    click("btnHelp");
    // The third turn shows that the pages wrap round. Its click then leaves the help on page1, so
    // finding page0 after reopening proves that the position is reset and not merely unchanged.
    for (const char* page : {"page0", "page1", "page0"}) {
        EXPECT_TRUE(shown(page)) << page;
        click("btnPage");
    }
    click("buttonBackMenu");
    click("btnHelp");
    EXPECT_TRUE(shown("page0"));
}

TEST_F(MenusTest, TheSoundSwitchIsOnDiskAtOnceAndHoldsAtTheNextStart)
{
    openMenu();
    EXPECT_EQ(SoundManager::getInstance()->getVolumeGen(), 100);
    click("mcSpeaker");
    EXPECT_TRUE(shown("mcSpeaker/soundOff/over"));
    EXPECT_EQ(SoundManager::getInstance()->getVolumeGen(), 0);
    // Read straight after the click, with no further frame or shutdown, so the switch has to write
    // its state at once. The next start reads it back from the same data directory.
    EXPECT_THAT(dataDir.read("stores/veska.json"), HasSubstr("false"));

    openMenu();
    EXPECT_TRUE(shown("mcSpeaker/soundOff"));
    EXPECT_EQ(SoundManager::getInstance()->getVolumeGen(), 0);
    VeskaLoader::getInstance().setSoundGameByBanner(true);
    EXPECT_EQ(SoundManager::getInstance()->getVolumeGen(), 100);

    options.device = DeviceKind::Ios;
    openMenu();
    EXPECT_FALSE(shown("mcSpeaker"));
}

TEST_F(MenusTest, CreditsLinksPreferTheNetworksOwnApplications)
{
    options.device = DeviceKind::Ios;
    openMenu();
    click("btnCredits");
    EXPECT_EQ(textOf("txtVersion"), Config::fields().version);
    // The credits screen is already open when these change, so the addresses must be built at the
    // click and not when the screen is made. The ampersand in the name tests the escaping: it has
    // to arrive as %26.
    Config::set("fanPageTarvikId", "12");
    Config::set("TwitterPageTarvikId", "a&b");
    for (const bool hasApplications : {false, true}) {
        links->hasApplications = hasApplications;
        click("Credits_iOs/btnFB");
        click("Credits_iOs/btnTwitter");
    }
    click("mcCrenfold");
    EXPECT_THAT(takeLinks(),
                ElementsAre("https://www.facebook.example/12", "https://mobile.twitter.example/a%26b",
                            "fb://profile/12", "twitter://user?screen_name=a%26b",
                            Config::get("CrenfoldUrl").toString()));

    // With the setting emptied, a click must open nothing rather than an incomplete address.
    Config::set("CrenfoldUrl", {});
    Config::set("fanPageTarvikId", {});
    click("mcCrenfold");
    click("Credits_iOs/btnFB");
    EXPECT_THAT(takeLinks(), IsEmpty());
}

TEST_F(MenusTest, ShareButtonsOpenTheirPagesWithTheTagsExpanded)
{
    openMenu();
    click("btnFB");
    click("btnTwitter");
    // The shared page is itself a parameter of the Facebook address, so its own separators are
    // escaped and &lang=en appears as %26lang%3Den. The second link carries the language directly
    // and keeps it unescaped. A # left over would be a tag that was not expanded.
    EXPECT_THAT(takeLinks(),
                ElementsAre(AllOf(StartsWith("https://www.facebook.example/share.php?u=https%3A//www.glisk"),
                                  HasSubstr("%26lang%3Den")),
                            AllOf(HasSubstr("share/twitter?"), HasSubstr("&lang=en"), Not(HasSubstr("#")))));

    const auto button = as<UIButton>(shown("btnFB"));
    button->askDisable();
    // The event is sent to the button directly, past the pointer's own checks, so the button
    // itself has to refuse while disabled.
    button->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_THAT(takeLinks(), IsEmpty());
}

TEST_F(MenusTest, InTheBrowserThePageSharesTheLinkAndTheButtonBuildsThePost)
{
    options.device = DeviceKind::Browser;
    startToMenu([this] { runtime().outside().provide<Links>(links); });
    takeCalls();
    VeskaLoader::getInstance().shareLinkWithFB("https://x.example/?a=b c&d");
    VeskaLoader::getInstance().shareLinkWithFB("");
    // In the browser the address goes to the page as it is, with its space and ampersand
    // unescaped, and the link opener is not used.
    EXPECT_THAT(takeCalls(), Contains(R"(page.shareLink ["https://x.example/?a=b c&d"])"));
    EXPECT_THAT(takeLinks(), IsEmpty());

    click("pageCancel");
    click("btnFB");
    EXPECT_TRUE(log.contains("addFacebookPostDialog:share"));
    EXPECT_THAT(takeLinks(), IsEmpty());
}

TEST_F(MenusTest, TheCompleteVersionsLinkNamesWhereThePlayerCameFrom)
{
    openMenu();
    VeskaLoader::getInstance().openCompleteVersionUrl("a b");
    Config::set("viraldomain", "x&y");
    VeskaLoader::getInstance().openCompleteVersionUrl("s");
    Config::set("viralreferer", "https://portal.example/games?id=1");
    VeskaLoader::getInstance().openCompleteVersionUrl("s");
    EXPECT_THAT(takeLinks(),
                ElementsAre(HasSubstr("home.php?lang=en&utm_source=unknown&utm_medium=viral"
                                      "&utm_content=a%20b&utm_campaign=glisk"),
                            HasSubstr("utm_source=x%26y&"), HasSubstr("utm_source=portal.example&")));
}

TEST_F(MenusTest, StoreLogosShowOnlyOutsideTheStoresOwnPlatforms)
{
    openMenu();
    EXPECT_FALSE(shown("btnAppStore"));

    options.parameters = Value::map({{"platform", "web"}, {"shopMobileApple", "IDS_URL_SHOP_MOBILE_APPLE"}});
    openMenu();
    click("btnAppStore");
    click("btnWinphoneMarket");
    // Two logos are clicked but one link opens, as the parameters name only the Apple shop. Its
    // value is a text key, which must have been resolved to a real address.
    EXPECT_THAT(takeLinks(), ElementsAre(StartsWith("https://")));
    EXPECT_THAT(takeCalls(), Contains(HasSubstr(R"("ads","click","iOS AppStore")")));
}

TEST_F(MenusTest, TheHighScoreScreenNeverStrandsThePlayer)
{
    options.device = DeviceKind::Desktop;
    openMenu();
    // A known and an unknown target must both end on the main menu, with no score screen left
    // open.
    for (const char* target : {"score", "nonsense"}) {
        MainGlisk::getInstance()->goToHigh(target);
        EXPECT_TRUE(shown("StartMobile")) << target;
        EXPECT_FALSE(shown("_HighScores")) << target;
    }
}

TEST_F(MenusTest, TheHiddenSignInToggleFollowsTheGameService)
{
    openMenu();
    const auto toggle = runtime().classes().create<ButtonConnect>("com.vorn.rizudazez.menus._ButtonConnect");
    runtime().stage().addChild(toggle);
    EXPECT_FALSE(toggle->visible());

    for (const auto& [conduct, look] :
         {std::pair{Conduct::Fail, "loggedOut"}, {Conduct::Answer, "loggedIn"}}) {
        tell("playGames", "signIn", conduct);
        // Called directly, since the button is invisible and the pointer cannot click it. It takes
        // no further input until the answer arrives in the next step.
        toggle->onClick();
        EXPECT_FALSE(toggle->mouseEnabled());
        step();
        EXPECT_TRUE(toggle->mouseEnabled());
        EXPECT_EQ(toggle->view()->name(), look);
    }
    toggle->onClick();
    EXPECT_THAT(takeCalls(), Contains(StartsWith("playGames.signOut")));
}

TEST_F(MenusTest, EitherButtonClosesTheHelmetsHelp)
{
    openMenu();
    for (const char* button : {"activ_btn", "exit_btn"}) {
        VeskaLoader::getInstance().addVeskaPopUp(
            runtime().classes().create<HelpHelmetPopUp>("com.vorn.rizudazez.menus._HelpHelmetPopUp"));
        click(button);
        // The next turn adds another pop-up of the same name, so this one has to be gone before
        // its buttons are looked up.
        waitUntilGone("_HelpHelmetPopUp");
    }
}

TEST_F(MenusTest, ControlsThatNoScreenPlacesWorkOnceTheyAre)
{
    openMenu();
    const auto logo = runtime().classes().create<Sprite>("net.tarvik.veska.logo.VeskaTarvikLogoInstance");
    logo->setPosition({640, 400});
    runtime().stage().addChild(logo);
    click("VeskaTarvikLogoInstance");
    logo->removeFromParent();
    // Once off the stage the logo must ignore clicks, so only the first of the two opens a link.
    logo->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    EXPECT_THAT(takeLinks(), ElementsAre(Config::get("tarvikUrl").toString()));

    const auto ticking = make<SimpleButtonSound>();
    runtime().stage().addChild(ticking);
    ticking->dispatchEvent(MouseEvent(MouseEvent::MOUSE_OVER));
    EXPECT_TRUE(SoundManager::getInstance()->getSound("_btn1")->isPlaying());

    EXPECT_EQ(make<RepereShareBtn>()->numChildren(), 0);
    Config::set("AppMobile", false);
    // The button reads AppMobile while it is made, so a new one is needed to see the change: empty
    // in the mobile application, one child outside it.
    EXPECT_EQ(make<RepereShareBtn>()->numChildren(), 1);
}

} // namespace
} // namespace glisk
