#include "disk/FaultyDisk.hpp"
#include "embedded/EmbeddedAssets.hpp"
#include "framework/shell/MobileSaveMgr.hpp"
#include "framework/system/Config.hpp"
#include "local/Accounts.hpp"
#include "local/server/GameServer.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/io/Digest.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/io/KeyValueStore.hpp"
#include "runtime/io/Storage.hpp"
#include "runtime/time/VirtualClock.hpp"
#include "services/veska/VeskaMobileSavedDatas.hpp"
#include "support/TempDir.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace glisk {
namespace {

using enum FaultyDisk::Fault;

constexpr int NEVER = std::numeric_limits<int>::max();

/// Something that the game keeps on the disk. Both operations run in an application of their own.
struct Kept
{
    /// Takes it one step further. A failure is logged or thrown.
    void (*change)();
    std::string (*read)();
};

auto inApplication(const TempDir& folder, const auto& work)
{
    const VirtualClock clock;
    const Runtime running({.dataDir = folder.path()}, clock);
    Config::fields().version = Config::fields().versionSo = "1";
    runtime().state<Storage>().alwaysWriteInBackground();
    return work();
}

/// Answers whether the change claims to be on the disk.
bool change(const Kept& kept)
{
    const LogCapture log;
    try {
        kept.change();
        runtime().state<Storage>().flush();
    } catch (const Error&) {
        return false;
    }
    return log.lines(Log::Level::Warning).empty();
}

void changeSafely(const Kept& kept, const TempDir& folder, int times = 1)
{
    for (int i = 0; i < times; ++i)
        EXPECT_TRUE(inApplication(folder, [&] { return change(kept); }));
}

std::set<std::string> filesIn(const TempDir& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        names.insert(entry.path().filename());
    return names;
}

/// What a change does when nothing goes wrong.
struct Rehearsal
{
    Rehearsal(const Kept& kept, int earlierChanges)
    {
        const TempDir untouched;
        changeSafely(kept, untouched, earlierChanges);
        before = inApplication(untouched, kept.read);

        const TempDir folder;
        changeSafely(kept, folder, earlierChanges);
        calls = inApplication(folder, [&] {
            const FaultyDisk disk(Kill, NEVER);
            change(kept);
            return disk.calls();
        });
        after = inApplication(folder, kept.read);
        files = filesIn(folder);
        changeSafely(kept, folder);
        twice = inApplication(folder, kept.read);
    }

    std::string before;
    std::string after;
    /// After one change more.
    std::string twice;
    std::vector<std::string> calls;
    std::set<std::string> files;
};

/// What the process that met the fault found.
struct Outcome
{
    /// The change claimed success.
    bool claimed = false;
    /// After a fault that passes, the next change of the same run claimed success.
    bool retried = false;
    /// Right after a fault that passes, a file was there that a sound change does not leave.
    bool leftAFile = false;
};

/// Makes the change in a child process that meets the fault, and again once a fault that passes has passed.
Outcome changeWithFault(const Kept& kept, const TempDir& folder, const Rehearsal& sound,
                        FaultyDisk::Fault fault, int call)
{
    enum : int
    {
        CLAIMED = 1,
        RETRIED = 2,
        LEFT_A_FILE = 4,
        ENDED = 8
    };
    const pid_t child = fork();
    if (child == 0) {
        inApplication(folder, [&] {
            const FaultyDisk disk(fault, call);
            int found = ENDED | (change(kept) ? CLAIMED : 0);
            if (fault == FailOnce) {
                found |= std::ranges::includes(sound.files, filesIn(folder)) ? 0 : LEFT_A_FILE;
                found |= change(kept) ? RETRIED : 0;
            }
            _exit(found);
        });
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (fault == Kill || fault == KillHalfWay)
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    else
        EXPECT_TRUE(WIFEXITED(status) && (WEXITSTATUS(status) & ENDED)) << status;
    const int found = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    return {.claimed = (found & CLAIMED) != 0,
            .retried = (found & RETRIED) != 0,
            .leftAFile = (found & LEFT_A_FILE) != 0};
}

void interruptOnce(const Kept& kept, int earlierChanges, const Rehearsal& sound, FaultyDisk::Fault fault,
                   int call)
{
    SCOPED_TRACE(fmt::format("fault {} at call {} ({}) after {} changes", static_cast<int>(fault), call,
                             sound.calls[call], earlierChanges));
    const TempDir folder;
    changeSafely(kept, folder, earlierChanges);
    const Outcome outcome = changeWithFault(kept, folder, sound, fault, call);

    const std::string found = inApplication(folder, kept.read);
    if (fault == FailOnce) {
        // A removal that fails cannot tidy up.
        EXPECT_TRUE(!outcome.leftAFile || sound.calls[call] == "unlink")
            << "a failed write left a file behind";
        EXPECT_TRUE(outcome.retried) << "a fault that passed spoils the changes after it";
        EXPECT_THAT(found, testing::AnyOf(outcome.claimed ? sound.twice : sound.after, sound.twice));
    } else {
        EXPECT_THAT(found, testing::AnyOf(outcome.claimed ? sound.after : sound.before, sound.after));
    }
    changeSafely(kept, folder);
    EXPECT_NE(inApplication(folder, kept.read), found) << "the next change is lost";
    EXPECT_EQ(filesIn(folder), sound.files) << "something was set aside or left behind";
}

/// Tries each fault at each call, of the change that makes the files and of a later one.
void interruptEverywhere(const Kept& kept)
{
    for (const int earlierChanges : {0, 1}) {
        const Rehearsal sound(kept, earlierChanges);
        ASSERT_NE(sound.before, sound.after);
        ASSERT_THAT(sound.calls, testing::IsSupersetOf({"create", "write", "sync"}));
        for (int call = 0; call < std::ssize(sound.calls); ++call) {
            for (const auto fault : {Kill, KillHalfWay, FailOnce, FailFromThen}) {
                if (fault != KillHalfWay || sound.calls[call] == "write")
                    interruptOnce(kept, earlierChanges, sound, fault, call);
            }
        }
        fmt::print("{} calls after {} changes\n", sound.calls.size(), earlierChanges);
    }
}

Ref<VeskaMobileSavedDatas> savedRecord()
{
    MobileSaveMgr::getInstance().initialise<VeskaMobileSavedDatas>();
    return as<VeskaMobileSavedDatas>(MobileSaveMgr::getInstance().getSavedDatas());
}

constexpr Kept SAVE_FILE{[] {
                             const auto record = savedRecord();
                             // Or the two writes of a first start would sometimes be merged.
                             runtime().state<Storage>().flush();
                             record->secure = std::to_string(++record->nbSessionGame);
                             record->save();
                         },
                         [] {
                             const auto record = savedRecord();
                             return fmt::format("{} {}", record->nbSessionGame, record->secure);
                         }};

constexpr Kept STORE{[] {
                         const auto store = KeyValueStore::open("game");
                         store->data().slot("starts").push("another");
                         store->flush();
                     },
                     [] { return json::encode(KeyValueStore::open("game")->data()); }};

Value callServer(const char* method, const Value& args = {})
{
    static const Catalogue catalogue = Catalogue::read(Assets(embeddedAssets()), "en");
    auto& accounts = runtime().state<Accounts>();
    GameServer server({runtime().state<Storage>().pathOf("local/server.sqlite"), "key", catalogue}, accounts,
                      runtime().clock());
    const std::string token = accounts.issueToken(accounts.signUp("Ada").uid);
    const Value envelope =
        Value::map({{"method", method}, {"args", args}, {"secure", digest::sha256("key_" + token)}});
    return server.answer(envelope, token)["response"];
}

// A purchase changes two tables, and must never take the money without giving the goods.
constexpr Kept PURCHASES{
    [] {
        callServer("BuyItemWithZots", Value::map({{"id", "shared_energy_small"}}));
    },
    [] {
        return json::encode(Value::list({callServer("GetNbZots"), callServer("GetStock")}));
    }};

TEST(InterruptedWrite, LeavesTheOldSaveFileOrTheNewOne)
{
    interruptEverywhere(SAVE_FILE);
}

TEST(InterruptedWrite, LeavesTheOldStoreOrTheNewOne)
{
    interruptEverywhere(STORE);
}

TEST(InterruptedWrite, LeavesTheOldDatabasesOrTheNewOnes)
{
    interruptEverywhere(PURCHASES);
}

// A kill cannot show this: only a power cut loses what was written and not yet synced.
TEST(InterruptedWrite, AFileIsOnTheDiskBeforeItTakesTheOldOnesPlace)
{
    for (const Kept& kept : {SAVE_FILE, STORE})
        EXPECT_THAT(Rehearsal(kept, 1).calls, testing::ElementsAre("create", "write", "sync", "rename"));
}

} // namespace
} // namespace glisk
