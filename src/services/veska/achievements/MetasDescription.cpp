/*
 * Reads the statistics and achievements of the XML description into records. Missing elements and
 * attributes raise no error, since pugixml answers them with null nodes and empty strings; an
 * achievement without conditions gets an empty list.
 */
#include "services/veska/achievements/MetasDescription.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/io/XmlDocument.hpp"

namespace glisk {
namespace {

bool isTrue(std::string_view text)
{
    // Only this exact spelling counts: "True", "1" and a missing value are all false.
    return text == "true";
}

Ref<VeskaAchievement> readAchievement(pugi::xml_node node)
{
    VeskaAchievement::Conditions conditions;
    for (const pugi::xml_node stat : node.child("conditions").children("stat")) {
        conditions.emplace_back(stat.attribute("name").value(), leadingInt(stat.attribute("value").value()),
                                isTrue(stat.attribute("unique").value()));
    }
    // Title and description go through the locale here, so the achievement is given the text found
    // at reading time, not the key.
    return make<VeskaAchievement>(VeskaAchievement::Definition{
        .id = node.child_value("id"),
        .title = ExtendedLocale::loadString(node.child_value("title")).text,
        .description = ExtendedLocale::loadString(node.child_value("description")).text,
        .isProgress = isTrue(node.child_value("progress")),
        .conditions = std::move(conditions),
        .attachment = node.child_value("attachment"),
        .zots = leadingInt(node.child_value("zots")),
        .idGoogle = node.child_value("google_id")});
}

} // namespace

MetasDescription MetasDescription::read(const XmlDocument& description)
{
    MetasDescription records;
    for (const pugi::xml_node node : description.root().child("stats").children("stat")) {
        const std::string id = node.child_value("id");
        // The first of several statistics with the same id is kept. Achievements, in contrast, are
        // appended in document order, repeated ids included.
        records.stats.try_emplace(id, id, node.child_value("type"), isTrue(node.child_value("tracking")));
    }
    for (const pugi::xml_node node : description.root().child("achievements").children("achievement"))
        records.achievements.push_back(readAchievement(node));
    return records;
}

} // namespace glisk
