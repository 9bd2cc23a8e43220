/*
 * Checks at startup that the classes the application needs by name have been registered. The names
 * stand in fixed lists; findMissingClasses() gathers the short names of the scope's classes in a
 * set and returns each listed name that the set lacks. An empty result means that nothing is
 * missing.
 */
#include "app/IncludeLists.hpp"

#include "runtime/library/ClassScope.hpp"

#include <fmt/core.h>

#include <set>

namespace glisk {
namespace {

/// Classes go by the last word of their qualified name.
struct IncludeList
{
    // Used only as the label in front of a missing class.
    std::string name;
    // Compared letter for letter, so case and underscores count.
    std::vector<std::string> classes;
};

std::vector<IncludeList> includeLists()
{
    return {
        {"ImportVeska",
         {"Sound_achievement", "VeskaGUIAchievementLockedPanelInfosInstance",
          "VeskaGUIAchievementWonPanelInfosInstance", "VeskaGUIAchievementsPanelInstance",
          "VeskaGUIAchievementsPanelInterSInstance", "VeskaGUIAchievementPopUpInstance",
          "VeskaGUIAchievementPopUpInterSInstance", "VeskaMessageFBMobileInstance", "VeskaAdMobileInstance",
          "VeskaAdMobileInterSInstance", "VeskaScoresPelmoDefaultInstance"}},
        {"ImportClass",
         {"Preload",
          "ConfigLoader",
          "MainGlisk",
          "TwitterBtn",
          "Perso",
          "Decors",
          "Help",
          "SimpleBackMenu",
          "HighScores",
          "SimpleButtonSound",
          "ScoreProxy",
          "GliskScore",
          "ViralGUILoader",
          "HelpHelmetPopUp",
          "HelpHelmetPopUpInterS",
          "BitmapMovieClip",
          "Interface_ExtendedPlay",
          "Interface_GameOver",
          "Interface_LevelInfo",
          "Interface_Looser",
          "ViralAnimStartDefault",
          "PersoHelmet"}},
        {"ImportSound", {"Sound_btn1", "Sound_intro", "Sound_sndIntro"}},
        {"ImportPreload",
         {"SWFConfigLoader", "SWFExtendedLocale", "SWFFontManager", "SWFFPScounter", "SWFPreload"}},
        {"ImportMain",
         {"StartMobile", "Credits_iOs", "Credits_normal", "MainGliskInstance", "idRampe1", "idRampe2",
          "idRampe3", "_Gmgr", "_Help", "_HighScores", "_Figures", "_AnimLoseHelmet",
          "VeskaCustomScreenDefaultInstance", "VeskaCustomScreenDefaultInterSInstance"}},
    };
}

} // namespace

std::vector<std::string> findMissingClasses(const ClassScope& scope)
{
    std::set<std::string> defined;
    // The short name starts after the last dot: "run.Track" gives "Track". With no dot, rfind()
    // returns npos, and adding 1 wraps it to 0, which keeps the whole name. Classes of different
    // packages that share a last word become one entry.
    for (const Class* definition : scope.ownClasses())
        defined.insert(definition->name().substr(definition->name().rfind('.') + 1));

    std::vector<std::string> missing;
    for (const auto& [list, classes] : includeLists()) {
        for (const std::string& name : classes) {
            // The result follows the order of the lists, and a name that stood in two lists would
            // be given once for each.
            if (!defined.contains(name))
                missing.push_back(fmt::format("{}: {}", list, name));
        }
    }
    return missing;
}

} // namespace glisk
