/*
 * Loads carts of files and services through the LoadingMgr, which works on one cart at a time in
 * the order they were added. A cart runs through five stages: libraries, texts, language files,
 * sounds and fonts. It reports progress on the way and ends with READY, even if a stage fails,
 * since later carts wait for it. The fixture notes the names of the ready carts and the progress
 * fractions of all carts in two shared lists.
 */
#include "framework/lang/ExtendedLocale.hpp"
#include "framework/loader/ApplicationDomainMgr.hpp"
#include "framework/loader/LoadingMgr.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/system/Config.hpp"
#include "framework/text/FontManager.hpp"
#include "framework/tools/SoundEvents.hpp"
#include "framework/tools/SoundManager.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::Each;
using testing::ElementsAre;
using Files = LoadingCart::Files;
using Names = LoadingCart::Names;

class LoadingCartTest : public RuntimeTest
{
protected:
    void prepare() override
    {
        runtime().assets().put("a.txt", "A");
        runtime().assets().put("b.txt", "B");
        runtime().assets().put("art.symbols", R"(<library><symbol class="test.Art"/></library>)");
    }

    template <class... Lists>
    Ref<LoadingCart> add(const std::string& name, Lists... lists)
    {
        const auto cart = make<LoadingCart>(std::move(lists)...);
        // The lists go to the cart in the order of its stages, and those left out at the end stay
        // empty.
        cart->addEventListener(LoadingCartEvent::READY, {nullptr, [this, name] { ready.push_back(name); }});
        cart->addEventListener(LoadingCartEvent::PROGRESS, {nullptr, [this](const LoadingCartEvent& event) {
                                                                fractions.push_back(event.progress);
                                                            }});
        // The cart is handed over last because one with nothing to fetch is ready inside this
        // call, before a later listener could hear it.
        LoadingMgr::getInstance().addLoadingCart(cart);
        return cart;
    }

    std::vector<std::string> ready;
    std::vector<double> fractions;
};

TEST_F(LoadingCartTest, ACartWithNothingToFetchIsReadyInsideTheCall)
{
    add("empty");
    // Each of the five stages reports itself as complete, even when its list is empty.
    EXPECT_THAT(fractions, ElementsAre(1, 1, 1, 1, 1));

    // Registered content is used in place of the asset's "A", without a step and in spite of the
    // NO-CACHE argument.
    VornLoader::setContent("a.txt", "registered");
    const auto cart = add("known", Files{}, Files{LoadingFile("a.txt", "", "NO-CACHE")});
    EXPECT_THAT(ready, ElementsAre("empty", "known"));
    EXPECT_EQ(cart->filesContent.at("a.txt"), "registered");
}

TEST_F(LoadingCartTest, CartsLoadInTurnAndCountEachStage)
{
    ExtendedLocale::createInstance();
    // One library, two texts and one language file make 4 items, so three of them loaded give the
    // 0.75 expected below.
    const auto first = add("first", Files{LoadingFile("art.symbols", "", "", "own")},
                           Files{LoadingFile("a.txt"), LoadingFile("b.txt")}, Names{"main"});
    add("second");
    add("third");
    // The two empty carts would be ready at once on their own, but must wait behind the first.
    EXPECT_TRUE(ready.empty());

    step(10);
    EXPECT_THAT(ready, ElementsAre("first", "second", "third"));
    EXPECT_TRUE(std::ranges::is_sorted(fractions));
    EXPECT_THAT(fractions, testing::Contains(0.75));
    EXPECT_EQ(first->nbLoadedFiles, 4);
    EXPECT_EQ(first->filesContent.at("b.txt"), "B");
    EXPECT_TRUE(ApplicationDomainMgr::getInstance().getDomain("own")->find("test.Art"));
    // A library loaded into its own domain must not leak its classes into the main one.
    EXPECT_FALSE(runtime().classes().find("test.Art"));
}

TEST_F(LoadingCartTest, AFailedFileEndsTheFilesButNotTheCart)
{
    // The failure skips the rest of the text stage, so a.txt is never read although it exists. The
    // cart still becomes ready, but its progress stays below 1.
    const auto cart = add("cart", Files{}, Files{LoadingFile("missing.txt"), LoadingFile("a.txt")});
    step(10);
    EXPECT_THAT(ready, ElementsAre("cart"));
    EXPECT_FALSE(cart->filesContent.at("a.txt").isSet());
    EXPECT_THAT(fractions, Each(testing::Lt(1)));
}

TEST_F(LoadingCartTest, AStageThatFailsOrHasNoServiceBlocksNoLaterCart)
{
    const Names missing{"missing"};
    // None of the services has been created yet, and the stages that need one must be passed over.
    add("no services", Files{}, Files{}, missing, missing, missing);

    ExtendedLocale::createInstance();
    const auto sounds = SoundManager::createInstance();
    const auto fonts = make<FontManager>();
    add("failing", Files{}, Files{}, missing, missing, missing);
    add("later", Files{}, Files{LoadingFile("a.txt")});
    step(20);
    EXPECT_THAT(ready, ElementsAre("no services", "failing", "later"));
    takeErrors();

    // The carts are finished by now. Events from the services must no longer reach them, or an old
    // cart would report progress again.
    fractions.clear();
    sounds->dispatchEvent(SoundManagerEvent(SoundManagerEvent::COMPLETE));
    fonts->addPacks({});
    EXPECT_TRUE(fractions.empty());
}

TEST_F(LoadingCartTest, ASoundManagerDestroyedInMidStageBlocksNoCart)
{
    VornLoader::setContent("sound.xml", R"(<sounds><files><main hifi="art.symbols"><fxs><_btn1/></fxs></main>
                                           </files><groups><fxs/></groups></sounds>)");
    const auto sounds = SoundManager::createInstance();
    sounds->initManual("sound.xml");
    add("sounds", Files{}, Files{}, Names{}, Names{"main"});
    add("later");
    // The cart is waiting for the sounds when their manager goes. It isn't released inside
    // destroy() but within the next steps, and the cart behind it follows.
    sounds->destroy();
    EXPECT_TRUE(ready.empty());

    step(2);
    EXPECT_THAT(ready, ElementsAre("sounds", "later"));
    EXPECT_TRUE(sounds->getSoundsList().empty());
}

TEST_F(LoadingCartTest, OnlyANameFromTheCodeMayStandForASettingOrALibrary)
{
    // A name made at run time could happen to match a setting. The constructor therefore refuses a
    // std::string and takes names written in the code.
    static_assert(!std::is_constructible_v<LoadingFile, std::string>);
    Config::set("secret", "a.txt");
    // The key "secret" is replaced by its setting, a.txt, whereas picture() keeps the name as it
    // is.
    EXPECT_EQ(LoadingFile("secret", "folder").toString(), "a.txt:folder:");
    EXPECT_EQ(LoadingFile::picture("secret").url, "secret");

    // As a picture, even a file with a library's ending is fetched without defining its classes.
    add("cart", Files{LoadingFile::picture("art.symbols")});
    step(5);
    EXPECT_THAT(ready, ElementsAre("cart"));
    EXPECT_FALSE(runtime().classes().find("test.Art"));
}

} // namespace
} // namespace glisk
