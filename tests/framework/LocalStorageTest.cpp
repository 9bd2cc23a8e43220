/*
 * Checks what is kept between starts: a user's properties in a JSON store, and the XML save file
 * with its record in memory. The tests restart the runtime over the same data directory and read
 * back what the new start finds. The store depends on the schema value in Config, whereas the save
 * file depends on whether its text can be parsed.
 */
#include "framework/loader/VornLoader.hpp"
#include "framework/shell/ALocalUser.hpp"
#include "framework/shell/MobileSaveMgr.hpp"
#include "framework/system/Config.hpp"
#include "runtime/io/XmlDocument.hpp"
#include "support/RuntimeTest.hpp"

namespace glisk {
namespace {

const std::string SAVE_FILE = "userData/savedData.xml";
const std::string DECLARATION = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

class User : public ALocalUser
{
    // The name also picks the file, stores/user.json.
    std::string getNameSO() const override { return "user"; }
};

struct Record : MobileSaveDatas
{
    using MobileSaveDatas::currentSaveFile;
    using MobileSaveDatas::MobileSaveDatas;
};

class LocalStorageTest : public RuntimeTest
{
protected:
    Ref<User> startWithSchema(const char* version)
    {
        // The schema is set after the restart and before the user is made, because the user
        // compares it with the stored one.
        restart();
        Config::fields().versionSo = version;
        return make<User>();
    }

    /// Starts again, and answers the document that the record was given.
    std::string startAndRead()
    {
        restart();
        MobileSaveMgr::getInstance().initialise<Record>();
        return recorded();
    }

    static std::string recorded()
    {
        return as<Record>(MobileSaveMgr::getInstance().getSavedDatas())->currentSaveFile->toString();
    }
};

TEST_F(LocalStorageTest, ValuesLastUntilTheSchemaChanges)
{
    startWithSchema("1")->updateProp("mute", true, "options");
    EXPECT_EQ(startWithSchema("1")->getProp("mute", "options"), true);
    // An empty schema asks for no change and keeps the values. A different one, "2" after "1",
    // drops them.
    EXPECT_EQ(startWithSchema("")->getProp("mute", "options"), true);
    EXPECT_FALSE(startWithSchema("2")->getProp("mute", "options").isSet());
}

TEST_F(LocalStorageTest, PathsAreMapsMadeOnTheWay)
{
    const auto user = startWithSchema("1");
    // This puts a plain 0 at a.b. Reading x below that path then turns the 0 into an empty map, so
    // even getProp() can change the store.
    user->updateProp("b", 0, "a");
    user->getProp("x", "a.b");
    // An empty path is a key like others: y lands in a map named "", not at the top level.
    user->updateProp("y", 2, "", true);
    EXPECT_EQ(dataDir.read("stores/user.json"), R"({"version":"1","a":{"b":{}},"":{"y":2}})");
}

TEST_F(LocalStorageTest, TheSaveFileStartsEmptyAndKeepsWhatIsSaved)
{
    EXPECT_EQ(startAndRead(), "");
    EXPECT_EQ(dataDir.read(SAVE_FILE), DECLARATION);
    // The second start finds a file that holds just the declaration. It must count as empty and
    // not as damaged, so no copy is set aside.
    EXPECT_EQ(startAndRead(), "");
    EXPECT_FALSE(dataDir.exists(SAVE_FILE + ".damaged"));

    // The accented letter, the entity and the line breaks must come through saving and reading
    // unchanged.
    const std::string body = "<savedDatas>\n  <name>é &amp; b</name>\n</savedDatas>";
    MobileSaveMgr::getInstance().saveDatas(XmlDocument::parse(body));
    EXPECT_EQ(dataDir.read(SAVE_FILE), DECLARATION + body);
    EXPECT_EQ(startAndRead(), body);
}

TEST_F(LocalStorageTest, AMalformedSaveFileIsKeptAsideAndCountsAsANewInstall)
{
    dataDir.write(SAVE_FILE, "<savedDatas><cut>");
    // The damaged text is copied aside before a new file takes its place, so the player's data
    // isn't lost, and a single warning is logged.
    EXPECT_EQ(startAndRead(), "");
    EXPECT_EQ(dataDir.read(SAVE_FILE + ".damaged"), "<savedDatas><cut>");
    EXPECT_EQ(dataDir.read(SAVE_FILE), DECLARATION);
    EXPECT_EQ(log.lines(Log::Level::Warning).size(), 1u);
}

TEST_F(LocalStorageTest, AResetReturnsToTheTemplateUnlessRefused)
{
    dataDir.write(SAVE_FILE, "<old />");
    startAndRead();
    VornLoader::setContent("saveTemplate.xml", "<fresh />");
    auto& manager = MobileSaveMgr::getInstance();
    int resets = 0;
    manager.addEventListener(MobileSaveEvent::DATAS_RESET, {nullptr, [&] { ++resets; }});

    // Both the text "0" and the number 0 refuse the reset: the record stays as it was and no event
    // is sent.
    manager.resetSavedDatas("0");
    manager.resetSavedDatas(0);
    EXPECT_EQ(recorded(), "<old />");
    manager.resetSavedDatas();
    // An accepted reset replaces the record in memory as well as the file, so it shows without a
    // restart.
    EXPECT_EQ(recorded(), "<fresh />");
    EXPECT_EQ(dataDir.read(SAVE_FILE), DECLARATION + "<fresh />");
    EXPECT_EQ(resets, 1);
}

} // namespace
} // namespace glisk
