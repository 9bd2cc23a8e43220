#pragma once

#include "runtime/core/Value.hpp"

#include <pugixml.hpp>

/// The win-and-use description, and the arithmetic that zots, experience and energy share.
namespace glisk::winRules {

/// The events that the description has rules for.
constexpr std::string_view SCORE = "score";
constexpr std::string_view XP = "xp";
constexpr std::string_view STAT = "stats";
constexpr std::string_view IDENTIFIER = "identifier";

/// The rule by which an event wins something: "zots", "xp", "energy" or "items". Null when there is none.
pugi::xml_node ruleOf(pugi::xml_node description, const char* gain, std::string_view event);

/// The counts of a map of statistics, each times its rate in the rule's "stats"; and, for a score that is not
/// negative, the first rung of the rule's "points" that reaches it.
int totalOf(pugi::xml_node rule, const Value& stats, int score = -1);

} // namespace glisk::winRules
