/*
 * Checks the saved record across several starts of the game. launch() restarts the runtime, sets
 * the two versions and has MobileSaveMgr load the record, so what a test then reads has come from
 * the data folder and not from memory. The versions decide what is kept: a new version is an
 * update that keeps most of the record, a new versionSo starts over.
 */
#include "framework/shell/MobileSaveMgr.hpp"
#include "framework/system/Config.hpp"
#include "runtime/io/XmlDocument.hpp"
#include "services/veska/VeskaLocalUser.hpp"
#include "services/veska/VeskaMobileSavedDatas.hpp"
#include "support/RuntimeTest.hpp"

namespace glisk {
namespace {

class SaveRecordTest : public RuntimeTest
{
protected:
    Ref<VeskaMobileSavedDatas> launch(const std::string& version = "1", const std::string& versionSo = "1")
    {
        restart();
        // The versions go in after the restart and before initialise(), which has to know them to
        // tell an update from a new install.
        Config::fields().version = version;
        Config::fields().versionSo = versionSo;
        MobileSaveMgr::getInstance().initialise<VeskaMobileSavedDatas>();
        return as<VeskaMobileSavedDatas>(MobileSaveMgr::getInstance().getSavedDatas());
    }

    void saveFilledRecord()
    {
        const auto record = launch();
        // Written raw, this would close its own element and open another; unescaped once too
        // often, its entity would come back as a bare ampersand.
        record->id_facebook = "</id_facebook><x>&amp;";
        record->authorizePublishFB(true, 1234);
        record->refuseRate = record->hasRate = true;
        record->metas = XmlDocument::parse(R"(<metas><stat id="a">7</stat></metas>)");
        record->save();
    }
};

TEST_F(SaveRecordTest, AFirstStartWritesTheDefaults)
{
    const auto record = launch();
    EXPECT_TRUE(record->isNewInstall());
    EXPECT_EQ(record->timeAskPublishFB(), 0);
    record->save();
    std::string file = dataDir.read("userData/savedData.xml");
    // Only layout is removed, so the elements, their order and their values are still compared
    // exactly. A time that was never set is none in the file and 0 when read.
    std::erase_if(file, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(file.substr(file.find("<savedDatas>")),
              "<savedDatas><version>1</version><versionSo>1</versionSo><id_facebook>none</id_facebook>"
              "<publishFB>none</publishFB><timeAskPublishFB>none</timeAskPublishFB><secure>none</secure>"
              "<askedNotifs>0</askedNotifs><userData><nbSessionGame>0</nbSessionGame>"
              "<refuseRate>0</refuseRate><hasRate>0</hasRate></userData></savedDatas>");
}

TEST_F(SaveRecordTest, EveryFieldComesBackEvenWhenItLooksLikeMarkup)
{
    saveFilledRecord();
    const auto record = launch();
    EXPECT_FALSE(record->isNewInstall() || record->isNewUpdate());
    EXPECT_EQ(record->id_facebook, "</id_facebook><x>&amp;");
    EXPECT_EQ(record->timeAskPublishFB(), 1234);
    EXPECT_TRUE(record->hasRate);
    ASSERT_TRUE(record->metas);
    EXPECT_STREQ(record->metas->root().child_value("stat"), "7");
    record->logout();
    EXPECT_EQ(record->timeAskPublishFB(), 0);
}

TEST_F(SaveRecordTest, AnUpdateAsksForARatingAgainAndANewLayoutDropsEverything)
{
    saveFilledRecord();
    // Only version differs from the saved 1: the refusal and the metas stay, but hasRate falls
    // back to false.
    auto record = launch("2");
    EXPECT_TRUE(record->isNewUpdate() && record->refuseRate && record->metas);
    EXPECT_FALSE(record->hasRate);

    record = launch("2", "2");
    EXPECT_TRUE(record->isNewInstall());
    EXPECT_FALSE(record->refuseRate || record->metas);
    EXPECT_EQ(record->id_facebook, "none");
}

TEST_F(SaveRecordTest, TheAdvertisementIndexRotatesAcrossStarts)
{
    // A new user object after each restart can continue only from a stored index, which wraps to 0
    // after 2 because there are 3 advertisements.
    for (const int expected : {0, 1, 2, 0}) {
        EXPECT_EQ(make<VeskaLocalUser>()->getIndAds(3), expected);
        restart();
    }
}

} // namespace
} // namespace glisk
