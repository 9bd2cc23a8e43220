/*
 * Exercises file storage and the key-value stores above it against a real temporary folder. Direct
 * writes are checked for permissions, for names that would leave the folder, and for a write that
 * breaks off in the middle. Stores change in memory first and reach the disk when the runtime is
 * deactivated or ends, so those tests switch activity off or call restart() before looking at the
 * files.
 */
#include "runtime/io/Storage.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/io/KeyValueStore.hpp"
#include "runtime/time/SystemClock.hpp"
#include "support/RuntimeTest.hpp"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace glisk {
namespace {

namespace fs = std::filesystem;

using StorageTest = RuntimeTest;

Storage& storage()
{
    return runtime().state<Storage>();
}

TEST_F(StorageTest, FilesAreOwnerOnlyAndStayInTheDataFolder)
{
    EXPECT_EQ(storage().read("a/b.txt"), std::nullopt);
    storage().write("a/b.txt", "one");
    EXPECT_EQ(storage().read("a/b.txt"), "one");
    EXPECT_EQ(fs::status(dataDir.path() + "/a").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(dataDir.path() + "/a/b.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    for (const char* name : {"", "../x", "a/../../x", "/tmp/x"})
        EXPECT_THROW(storage().write(name, "x"), Error) << name;
}

TEST_F(StorageTest, AWriteThatFailsHalfWayKeepsTheOldFile)
{
    storage().write("save", "old");

    // The limit of 4 bytes makes the 14 bytes of "new and longer" fail part way. SIGXFSZ has to be
    // ignored meanwhile, because by default it ends the process instead of letting the write
    // return an error.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit nearlyFull{.rlim_cur = 4, .rlim_max = usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    storage().write("save", "new and longer");
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(dataDir.read("save"), "old");
    EXPECT_TRUE(log.contains("Not saved"));
    // A single entry means that the failed write left no partial file beside "save".
    EXPECT_EQ(std::distance(fs::directory_iterator(dataDir.path()), {}), 1);
}

TEST(StorageOnARealClock, TheLastWriteIsSeenByReadsAndSurvivesTheExit)
{
    const TempDir folder;
    const SystemClock clock;
    {
        const Runtime running({.dataDir = folder.path()}, clock);
        for (int i = 1; i <= 50; ++i)
            storage().write("save", std::to_string(i));
        EXPECT_EQ(storage().read("save"), "50");
        storage().write("save", "last");
    }
    EXPECT_EQ(folder.read("save"), "last");
}

TEST_F(StorageTest, AChangedStoreIsWrittenOnDeactivationAndOnExit)
{
    // An empty key, a fraction, a non-ASCII letter, a quote and a null value must all survive the
    // trip through the file.
    const Value options = Value::map({{"mute", true}, {"", Value::list({0.1, "é\"", Value()})}});
    KeyValueStore::open("game")->data().set("options", options);
    KeyValueStore::open("untouched");
    EXPECT_FALSE(dataDir.exists("stores/game.json"));
    runtime().setActive(false);
    EXPECT_TRUE(dataDir.exists("stores/game.json"));

    KeyValueStore::open("game")->data().set("late", 1);
    restart();
    EXPECT_EQ(KeyValueStore::open("game")->data(), Value::map({{"options", options}, {"late", 1}}));
    EXPECT_FALSE(dataDir.exists("stores/untouched.json"));

    KeyValueStore::open("game")->clear();
    restart();
    EXPECT_EQ(KeyValueStore::open("game")->data().size(), 0u);
}

TEST_F(StorageTest, EveryUnreadableStoreIsKeptAside)
{
    for (const char* damaged : {"{\"cut", "[1]"}) {
        dataDir.write("stores/game.json", damaged);
        restart();
        EXPECT_EQ(KeyValueStore::open("game")->data(), Value::map());
    }
    // The second damaged file gets the suffix "-2", so it does not overwrite the first.
    EXPECT_EQ(dataDir.read("stores/game.json.damaged"), "{\"cut");
    EXPECT_EQ(dataDir.read("stores/game.json.damaged-2"), "[1]");
    EXPECT_EQ(log.lines(Log::Level::Warning).size(), 2u);
}

} // namespace
} // namespace glisk
