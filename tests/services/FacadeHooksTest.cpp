/*
 * Replaces the facade with a subclass that records its hooks, then checks that launch, pop-up
 * scaling, full screen and modal pictures really go through them. With `passOn` set the hooks call
 * the base behaviour, and the tests compare the order of calls with what happens on stage. With it
 * cleared the same steps must have no effect, which shows that nothing bypasses the hooks. The
 * recording facade must be in place before the intro is played.
 */
#include "framework/gui/PopUpContentNx.hpp"
#include "framework/gui/PopUpMgrNx.hpp"
#include "services/IntroTest.hpp"
#include "services/veska/VeskaLayers.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::ElementsAre;

/// A facade of its own, as a build may make: it notes each hook, and lets the facade's own behaviour run
/// only while `passOn` is set.
class HookedLoader : public VeskaLoader
{
public:
    using VeskaLoader::isFullScreen;

    // Hook names in order of arrival; a hook is noted even when its behaviour is withheld.
    std::vector<std::string> calls;
    bool passOn = true;

protected:
    void onFullScreen(const Event* event) override
    {
        calls.emplace_back("onFullScreen");
        if (passOn)
            VeskaLoader::onFullScreen(event);
    }
    void onLaunchGame() override
    {
        calls.emplace_back("onLaunchGame");
        if (passOn)
            VeskaLoader::onLaunchGame();
    }
    void applyScaleToPopUp(int gameWidth, int gameHeight) override
    {
        calls.push_back("applyScaleToPopUp " + std::to_string(gameWidth) + "x" + std::to_string(gameHeight));
        if (passOn)
            VeskaLoader::applyScaleToPopUp(gameWidth, gameHeight);
    }
    void onModuleModalOn(const Event* event) override
    {
        if (note("onModuleModalOn"))
            VeskaLoader::onModuleModalOn(event);
    }
    void onModuleModalOff(const Event* event) override
    {
        if (note("onModuleModalOff"))
            VeskaLoader::onModuleModalOff(event);
    }
    void onPopupModalOn(const Event* event) override
    {
        if (note("onPopupModalOn"))
            VeskaLoader::onPopupModalOn(event);
    }
    void onPopupModalOff(const Event* event) override
    {
        if (note("onPopupModalOff"))
            VeskaLoader::onPopupModalOff(event);
    }

private:
    // Notes the hook and answers whether the base behaviour should follow, so that a caller needs
    // just one condition.
    bool note(const char* name)
    {
        calls.emplace_back(name);
        return passOn;
    }
};

class FacadeHooksTest : public IntroTest
{
protected:
    void prepare() override
    {
        IntroTest::prepare();
        // A minimal pop-up symbol, which both layers can open, so the tests don't depend on the
        // game's artwork.
        loadSymbols(R"(
            <symbol class="Plain" base="PopUpContentNx">
              <look name="interS" base="PopUpContentInterS"><shape box="0 0 100 60"/></look>
            </symbol>)");
    }

    /// With one clip. `installed` false is a phone's browser.
    HookedLoader& startServices(bool installed, bool passOn = true)
    {
        // The subclass takes the base facade's place, and `passOn` is set before playIntro(), so
        // hooks reached from there already follow the test's choice.
        HookedLoader& veska = runtime().provideState<VeskaLoader, HookedLoader>();
        veska.passOn = passOn;
        playIntro(1, installed);
        clip = clips.front();
        return veska;
    }

    /// Opens a modal pop-up on each layer and closes both.
    static void openAndCloseModalPopUps(HookedLoader& veska, bool& modulePicture, bool& popUpPicture)
    {
        const auto module = runtime().classes().create<PopUpContentNx>("Plain");
        const auto popUp = runtime().classes().create<PopUpContentNx>("Plain");
        veska.addVeskaModule(module, 1, true);
        veska.addVeskaPopUp(popUp, 1, true);
        // Both pictures are looked at while the pop-ups are still open, since closing them takes
        // the pictures away. The results go out through the two flags for the caller to check.
        modulePicture = veska.layers().modules().pictureHolder().numChildren() > 0;
        popUpPicture = veska.layers().popUps().pictureHolder().numChildren() > 0;
        veska.layers().modules().popUps().removePopup(*module);
        veska.layers().popUps().popUps().removePopup(*popUp);
    }

    Ref<ViralAnimStart> clip;
};

TEST_F(FacadeHooksTest, TheStartAndTheModalPicturesGoThroughTheHooks)
{
    HookedLoader& veska = startServices(true);
    step(CLIP_FRAMES);
    // Asserted, because the hook list below presumes that the launch has happened.
    ASSERT_EQ(launches, 1);

    bool modulePicture = false;
    bool popUpPicture = false;
    openAndCloseModalPopUps(veska, modulePicture, popUpPicture);
    // Time for the pictures to go after the pop-ups have closed; the holders must be empty by
    // then.
    step(25);
    EXPECT_TRUE(modulePicture);
    EXPECT_TRUE(popUpPicture);
    EXPECT_EQ(veska.layers().modules().pictureHolder().numChildren(), 0);
    EXPECT_EQ(veska.layers().popUps().pictureHolder().numChildren(), 0);
    // The scaling hook runs before the launch and gets the game's size. The modal hooks follow the
    // order in which the helper opens and closes: module first, then pop-up.
    EXPECT_THAT(veska.calls, ElementsAre("applyScaleToPopUp 800x500", "onLaunchGame", "onModuleModalOn",
                                         "onPopupModalOn", "onModuleModalOff", "onPopupModalOff"));
}

TEST_F(FacadeHooksTest, AHookThatDoesNotPassOnTakesItsBehaviourAway)
{
    HookedLoader& veska = startServices(true, false);
    step(CLIP_FRAMES);
    // Without the base behaviour the end of the clip neither launches the game nor takes the clip
    // off the stage.
    EXPECT_EQ(launches, 0);
    EXPECT_TRUE(clip->stage());

    // Both start as true, so that a false afterwards must have come from the helper.
    bool modulePicture = true;
    bool popUpPicture = true;
    openAndCloseModalPopUps(veska, modulePicture, popUpPicture);
    EXPECT_FALSE(modulePicture);
    EXPECT_FALSE(popUpPicture);
}

TEST_F(FacadeHooksTest, APhonesBrowserHearsOfFullScreenThroughItsHook)
{
    HookedLoader& veska = startServices(false);
    step(2 * CLIP_FRAMES);
    // No full screen yet, even though the clip's time is long over.
    EXPECT_FALSE(veska.isFullScreen());
    click(*clip);
    step();
    EXPECT_TRUE(veska.isFullScreen());
    EXPECT_EQ(launches, 1);
    // The tap brings full screen first, and the launch follows from it.
    EXPECT_THAT(veska.calls, ElementsAre("applyScaleToPopUp 800x500", "onFullScreen", "onLaunchGame"));

    // The facade must follow the stage when full screen ends, too; otherwise the switch below
    // would turn the wrong way.
    stage().setFullScreen(false);
    EXPECT_FALSE(veska.isFullScreen());
    veska.changeStageDisplayState();
    EXPECT_TRUE(stage().isFullScreen());
}

// The intro then waits for full screen again, and a tap must still bring it.
TEST_F(FacadeHooksTest, APhonesBrowserThatLeavesFullScreenDuringTheIntroCanTapBackIntoIt)
{
    // Full screen is on before the facade starts and ends during the clip, so what the facade saw
    // at the start no longer holds when the clip is over.
    stage().setFullScreen(true);
    HookedLoader& veska = startServices(false);
    EXPECT_TRUE(veska.isFullScreen());
    stage().setFullScreen(false);
    step(2 * CLIP_FRAMES);
    EXPECT_EQ(launches, 0);
    // Asserted before the click: the prompt must be back on the stage for the tap to mean
    // anything.
    ASSERT_TRUE(clip->get("mcMobileFS")->stage());
    click(*clip);
    step();
    EXPECT_TRUE(stage().isFullScreen());
    EXPECT_EQ(launches, 1);
}

} // namespace
} // namespace glisk
