/*
 * Plays two starts of the game on one temporary folder, with the fuzzer's bytes as both the save
 * file and the key-value store. The first start may find nonsense, but must treat it as bad data;
 * it then writes a proper save. The second must read that save without a warning and find the same
 * statistics. Each start makes its own Runtime, so that the state passes from one to the next
 * through the files.
 */
#include "embedded/EmbeddedAssets.hpp"
#include "framework/shell/MobileSaveMgr.hpp"
#include "framework/system/Config.hpp"
#include "fuzz/Targets.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/io/Digest.hpp"
#include "runtime/io/XmlDocument.hpp"
#include "runtime/time/VirtualClock.hpp"
#include "services/veska/VeskaLocalUser.hpp"
#include "services/veska/VeskaMobileSavedDatas.hpp"
#include "services/veska/achievements/SavedMetas.hpp"
#include "support/TempDir.hpp"

#include <algorithm>

namespace glisk {
namespace {

constexpr int NETWORKS = 3;

StatMap shippedStats()
{
    const auto assets = embeddedAssets();
    const auto metas = std::ranges::find(assets, "config/metas.xml", &EmbeddedFile::path);
    const auto description = XmlDocument::parse(metas->bytes);
    description->root().remove_child("achievements");
    return MetasDescription::read(*description).stats;
}

/// No mutation would hit the check value, so a file whose check value is "sign" is given the right one.
void signIfAsked(VeskaMobileSavedDatas& record)
{
    if (record.secure != "sign" || !record.metas)
        return;
    // The check value is the MD5 of the decimal sum of these texts: 3 and 4 give the digest of
    // "7". The sum wraps around, because fuzzed numbers can exceed an int and signed overflow
    // would be undefined.
    int sum = 0;
    for (const auto& text : record.metas->root().select_nodes("*/text() | */hit/text()"))
        sum = wrappingAdd(sum, leadingInt(text.node().value()));
    record.secure = digest::md5(std::to_string(sum));
}

/// One start and end of the game, as far as its files go. Answers the statistics that it found.
Value playOnce(const TempDir& folder)
{
    const VirtualClock clock;
    const Runtime running({.dataDir = folder.path()}, clock);
    Config::fields().version = Config::fields().versionSo = "1";

    const int network = make<VeskaLocalUser>()->getIndAds(NETWORKS);
    promise(network >= 0 && network < NETWORKS, "the store names an advertisement network that is not there");

    MobileSaveMgr::getInstance().initialise<VeskaMobileSavedDatas>();
    const auto record = as<VeskaMobileSavedDatas>(MobileSaveMgr::getInstance().getSavedDatas());
    // Must come before the values are verified, or a record marked "sign" would be checked against
    // that word.
    signIfAsked(*record);
    const Value saved = SavedMetas{record->metas, record->secure}.verifiedValues();
    // Parsed once for the whole process. Each start works on a copy, since initialize changes the
    // statistics.
    static const StatMap declared = shippedStats();
    StatMap stats = declared;
    Value found = Value::map();
    for (auto& [id, stat] : stats) {
        stat.initialize(saved[id]);
        found.set(id, stat.getValue());
    }

    const SavedMetas next = SavedMetas::of(stats);
    record->metas = next.metas;
    record->secure = next.secure;
    record->save();
    return found;
}

} // namespace

void fuzzSave(std::string_view bytes)
{
    LogCapture log;
    const TempDir folder;
    folder.write(std::string(MobileSaveMgr::SAVE_FILE), std::string(bytes));
    folder.write("stores/veska.json", std::string(bytes));

    const Value first = playOnce(folder);
    promise(log.lines(Log::Level::Error).empty(), "a bad file counts as a fault of the program");
    // Warnings about the fuzzed bytes are allowed, so they are dropped here; any that follow
    // concern what the game itself wrote.
    log.clear();
    promise(playOnce(folder) == first, "statistics change between two starts");
    promise(log.lines(Log::Level::Warning).empty(), "the game cannot read what it saved");
}

} // namespace glisk
