#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace glisk {

class Assets;

/// What the local game server sells and pays, read from the files it publishes, config/server.xml and the
/// medals of config/metas.xml. A file that cannot be parsed is logged and counts as empty.
struct Catalogue
{
    struct Article
    {
        int zots = 0;
        int cash = 0;
        /// Item ids and their quantities.
        std::vector<std::pair<std::string, int>> items;
    };

    struct Code
    {
        int zots = 0;
        /// In seconds since 1970.
        std::optional<long long> until;
    };

    struct SlotGain
    {
        std::string id;
        int zots = 0;
        unsigned weight = 0;
    };

    /// A medal that the best score alone wins.
    struct ScoreMedal
    {
        std::string id;
        int zots = 0;
        int score = 0;
    };

    static Catalogue read(const Assets& assets, const std::string& language);

    std::map<std::string, Article> articles;
    std::set<std::string> gifts;
    /// The cash in each pack, by the pack's id.
    std::map<std::string, int> packs;
    /// The energy that one use restores, by item id.
    std::map<std::string, double> refills;
    std::map<std::string, Code> codes;
    std::vector<SlotGain> slotGains;
    /// The ids of the items that the game grants for each run that it counts as ended, one per grant.
    std::vector<std::string> runItems;
    std::vector<ScoreMedal> scoreMedals;
    /// The texts that tell the player why a request is refused, by reason.
    std::map<std::string, std::string> refusals;

    /// 0 when energy does not come back.
    int secondsPerEnergy = 0;
    int startingZots = 0;
    int startingCash = 0;
    double startingEnergy = 0;
    int offerCash = 0;
    std::string videoItem;
};

} // namespace glisk
