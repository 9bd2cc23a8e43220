/*
 * Feeds each file of a case folder to its fuzz target as an ordinary test, and reports the path of
 * a file whose target throws.
 */
#include "fuzz/Targets.hpp"
#include "runtime/io/Files.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace glisk {
namespace {

/// The fuzzers' seeds, and every input that once showed a fault.
void replay(const std::string& folder, void (*target)(std::string_view))
{
    constexpr std::size_t LARGEST_CASE = 1 << 20;
    int replayed = 0;
    for (const auto& file : std::filesystem::directory_iterator(GLISK_FUZZ_CASES "/" + folder)) {
        EXPECT_NO_THROW(target(files::read(file.path(), LARGEST_CASE).value())) << file.path();
        ++replayed;
    }
    // An empty folder would otherwise pass without having tested anything.
    EXPECT_GT(replayed, 0);
}

TEST(Replay, AmfPackets)
{
    replay("amf", fuzzAmf);
}

TEST(Replay, SymbolLibraries)
{
    replay("library", fuzzLibrary);
}

TEST(Replay, SaveFiles)
{
    replay("save", fuzzSave);
}

} // namespace
} // namespace glisk
