/*
 * Answers the game's opening call with the player's whole state, and stores the records and the
 * sound setting that it sends later. init() first makes the changes that a visit brings and then
 * reads, so its answer includes them. The two setters check their argument before they write, and
 * throw BadRequest with the row untouched.
 */
#include "local/server/Methods.hpp"
#include "local/server/Player.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/io/XmlDocument.hpp"

namespace glisk::methods {
namespace {

// 65536 bytes, measured on the encoded JSON.
constexpr std::size_t MAX_RECORDS_BYTES = 64 << 10;

void addText(pugi::xml_node parent, const char* name, const Value& content)
{
    parent.append_child(name).text() = content.toString().c_str();
}

// The record is the one that init() has read, while stock and energy are read from the player
// here.
std::string profileXml(const Player& player, const Value& record)
{
    XmlDocument document;
    pugi::xml_node root = document.setRoot("player");
    pugi::xml_node profile = root.append_child("profile");
    addText(profile.append_child("datas"), "xp", record["xp"]);

    pugi::xml_node inventory = profile.append_child("inventory");
    pugi::xml_node stock = inventory.append_child("stock");
    const Value counts = player.stock();
    for (const auto& [id, count] : counts.entries()) {
        addText(stock, "item", count);
        // The last child is the item that addText() has just appended, giving an element with the
        // count as text and the item as its id.
        stock.last_child().append_attribute("id") = id.c_str();
    }
    const pugi::xml_node energy = inventory.append_child("energy");
    // The value includes the energy regained up to now, so it is paired with the current time and
    // not with the stored tick.
    addText(energy, "value", player.energy());
    addText(energy, "tick", player.now);

    // The JSON text as updateRecords() stored it, or "null" before the first time.
    addText(root, "records", record["records"]);
    return document.toString();
}

} // namespace

Value init(Player& player, const Value& args)
{
    // The phone builds announce no gift and offer no spin, so both wait for a visit in the browser.
    const bool hasEconomy = args["game_version"] != Value("glisk_mobile");
    player.setHasEconomy(hasEconomy);
    // Must come before slotMachineState() below, so that the answer shows a spin won by this
    // visit.
    if (hasEconomy)
        countVisit(player);
    // Delivered before the record, the totals and the stock are read, so gifts that arrive with
    // this call are counted in them.
    const Value received = hasEconomy ? deliverGifts(player) : Value::list();

    const Value record = player.record();
    // One row with three counts; ?1 is the same uid in each.
    const Value totals =
        player.database.row("SELECT (SELECT count(*) FROM used_codes WHERE uid = ?1) AS codes, "
                            "(SELECT count(*) FROM gifts WHERE recipient = ?1 AND delivered) AS received, "
                            "(SELECT count(*) FROM gifts WHERE sender = ?1) AS sent",
                            {player.uid});
    return Value::map({{"zots", record["zots"]},
                       {"cash", record["cash"]},
                       {"score", record["score"].toInt()},
                       {"totalCodes", totals["codes"]},
                       {"totalReceivedGifts", totals["received"]},
                       {"totalSentGifts", totals["sent"]},
                       {"tick", player.now},
                       {"gifts", Value::map({{"received", received}, {"sent", recentlySentGifts(player)}})},
                       {"slotMachine", slotMachineState(player)},
                       {"profile", Value::map({{"profile", profileXml(player, record)}})}});
}

Value updateRecords(Player& player, const Value& args)
{
    // Encoded first because the limit applies to the text that is stored, not to the arguments as
    // they came.
    const std::string records = json::encode(args);
    if (!args.isMap() || records.size() > MAX_RECORDS_BYTES)
        throw BadRequest("the records must be an object of at most {} bytes", MAX_RECORDS_BYTES);
    player.database.change("UPDATE players SET records = ? WHERE uid = ?", {records, player.uid});
    return true;
}

Value setSoundSetting(Player& player, const Value& args)
{
    const std::string setting = args.toString();
    // Only these two exact texts pass, so "1" or "True" is refused instead of being taken for off.
    if (setting != "true" && setting != "false")
        throw BadRequest("the sound setting must be \"true\" or \"false\"");
    player.database.change("UPDATE players SET sound_on = ? WHERE uid = ?", {setting == "true", player.uid});
    return true;
}

} // namespace glisk::methods
