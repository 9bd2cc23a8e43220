/*
 * Tests the pop-ups that announce a gain, with and without a picture. Each is created from its
 * data, handed to the loader and awaited by its text, after which the test looks at the exit and
 * the picture. The exit stays locked while a picture is on its way and opens when it has come or
 * failed, so a test waits for it before leaving.
 */
#include "app/BrowserTest.hpp"
#include "runtime/display/Bitmap.hpp"
#include "services/veska/popUpGainZots/VeskaMessageGains.hpp"
#include "services/viral/FacebookGraphProfileApi.hpp"

namespace glisk {
namespace {

class GainPopUpsTest : public BrowserTest
{
protected:
    void SetUp() override
    {
        // The friend is signed up during the start, and the uid is kept for the pop-ups that ask
        // for that friend's picture.
        startToMenu([this] { friendUid = runtime().state<Accounts>().signUp("Mia").uid; });
    }

    // Waits for the text only and not for the picture, so a caller can still catch the exit while
    // it is locked.
    template <class T>
    void announce(PopUpGainZots::Datas datas)
    {
        VeskaLoader::getInstance().addVeskaPopUp(PopUpGainZots::create<T>(std::move(datas)));
        waitFor("gainZots_txt");
    }

    static bool canExit() { return as<UIButton>(shown("exit_btn"))->isEnabled(); }
    void waitForExit() { ASSERT_TRUE(app->stepUntil(canExit, 60)); }

    // The text goes at once but the closing state plays on; waiting for its end keeps the next
    // pop-up from meeting this one.
    void leave()
    {
        click("exit_btn");
        EXPECT_FALSE(shown("gainZots_txt"));
        waitUntilGone("closeS");
    }

    /// Null while none shows.
    static Ref<Bitmap> picture()
    {
        return as<Bitmap>(as<UIStateContener>(shown("mcPicture"))->view()->getChildAt(0));
    }

    std::string friendUid;
};

TEST_F(GainPopUpsTest, AGainWithoutAPictureCanBeLeftAtOnce)
{
    announce<VeskaMessagePelmoNewZots>({1250});
    EXPECT_EQ(textOf("gainZots_txt"), "1250");
    EXPECT_TRUE(canExit());
    leave();
}

TEST_F(GainPopUpsTest, AFriendsPictureIsFittedButNeverEnlarged)
{
    announce<VeskaMessageGainRecruit>({50, friendUid});
    EXPECT_FALSE(canExit());
    waitForExit();
    ASSERT_TRUE(picture());
    // The loaded picture is larger than its frame, so its width on the screen gives the side of
    // the frame.
    const double box = picture()->width();
    EXPECT_LT(box, picture()->bitmapData()->width());

    const auto view = as<PopUpGainZotsWithPictureInterS>(shown("VeskaMessageGainRecruitInstance/interS"));
    view->setPicture(make<BitmapData>(20, 30));
    EXPECT_EQ(picture()->scaleX(), 1);
    // Twice as high as wide, it is scaled by its height: that fills the frame, and the width comes
    // to half of it.
    view->setPicture(make<BitmapData>(200, 400));
    EXPECT_DOUBLE_EQ(picture()->height(), box);
    EXPECT_DOUBLE_EQ(picture()->width(), box / 2);
    leave();
}

TEST_F(GainPopUpsTest, APictureThatNeverComesLeavesTheExitEnabled)
{
    for (const Conduct conduct : {Conduct::Fail, Conduct::Garbage, Conduct::Silent}) {
        SCOPED_TRACE(int(conduct));
        // Each turn signs up another friend, so that each asks for a picture of its own.
        const std::string uid = runtime().state<Accounts>().signUp("Kim " + std::to_string(int(conduct))).uid;
        tell("server", "avatar", conduct);
        announce<VeskaMessageGainWinChallenge>({20, uid});
        waitForExit();
        EXPECT_TRUE(shown("mcPicture/normal"));
        leave();
    }
    // The silent transfer ends long after its pop-up has gone.
    step(400);
}

TEST_F(GainPopUpsTest, AFanIsThankedByTheGamesNameAsItStands)
{
    announce<VeskaMessageGainFanGame>({10, LocalGameServer::GAME_PAGE_ID, "<b>#score#"});
    std::string message = textOf("message_txt");
    // Unseen joiners keep the name from being read as markup or tags.
    std::erase_if(message, [](char byte) { return byte & 0x80; });
    EXPECT_TRUE(message.ends_with("a fan of <b>#score#!")) << message;
    waitForExit();
    EXPECT_FALSE(as<PopUpGainZotsWithPictureApiInterS>(shown("VeskaMessageGainFanGameInstance/interS"))
                     ->profile->isPage);
    leave();

    announce<VeskaMessageGainFanTarvik>({10, LocalGameServer::MAKER_PAGE_ID, "Tarvik"});
    waitForExit();
    EXPECT_TRUE(as<PopUpGainZotsWithPictureApiInterS>(shown("VeskaMessageGainFanTarvikInstance/interS"))
                    ->profile->isPage);
    EXPECT_TRUE(shown("mcPicture/normal"));
    leave();
}

} // namespace
} // namespace glisk
