/*
 * Finds the rule for a gain and an event, and turns a score and counts of statistics into an
 * amount.
 */
#include "services/veska/VeskaWinRules.hpp"

#include "runtime/core/Numbers.hpp"
#include "services/veska/VeskaCatalogue.hpp"

namespace glisk::winRules {

namespace {

int rungOf(pugi::xml_node ladder, int score)
{
    for (const pugi::xml_node rung : catalogue::children(ladder)) {
        const std::string_view bound = rung.attribute("max").value();
        // The first rung that fits wins, so the bounds must ascend: with 100, 500 and "max", a
        // score of 100 takes the first rung and 101 the second.
        if (bound == "max" || score <= toInt(parseNumber(bound)))
            return catalogue::intOf(rung);
    }
    return 0;
}

} // namespace

pugi::xml_node ruleOf(pugi::xml_node description, const char* gain, std::string_view event)
{
    return description.child("win").child(gain).child(std::string(event).c_str());
}

int totalOf(pugi::xml_node rule, const Value& stats, int score)
{
    double total = score < 0 ? 0 : rungOf(rule.child("points"), score);
    // Products are summed as doubles because two ints can overflow an int; counts of 3 and 1 at
    // rates 2 and 5 add 11.
    for (const auto& [stat, count] : stats.entries())
        total += double(count.toInt()) * catalogue::intOf(rule.child("stats").child(stat.c_str()));
    return toInt(total);
}

} // namespace glisk::winRules
