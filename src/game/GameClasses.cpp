/*
 * Ties C++ types of the game layer to the text names under which a class scope can find them. Code
 * that creates objects by name, such as the run screen for its clips and overlay, depends on such
 * a table being filled before the first lookup.
 */
#include "game/GameClasses.hpp"

#include "game/Gmgr.hpp"
#include "game/lvld/AnimLoseHelmet.hpp"
#include "game/lvld/Decors.hpp"
#include "game/lvld/Figures.hpp"
#include "game/lvld/Figures_hitFig.hpp"
#include "game/lvld/Perso.hpp"
#include "game/lvld/PersoHelmet.hpp"
#include "game/lvld/Rampe.hpp"
#include "game/lvld/Scroll.hpp"
#include "game/main/MainGlisk.hpp"
#include "game/main/Preload.hpp"
#include "game/menus/ButtonConnect.hpp"
#include "game/menus/Credits.hpp"
#include "game/menus/Help.hpp"
#include "game/menus/HelpHelmetPopUp.hpp"
#include "game/menus/HighScores.hpp"
#include "game/menus/SimpleBackMenu.hpp"
#include "game/menus/SimpleButtonSound.hpp"
#include "game/menus/Start.hpp"
#include "game/score/GliskScore.hpp"
#include "game/score/ScoreProxy.hpp"
#include "runtime/library/ClassScope.hpp"

namespace glisk {

// The texts are keys and must match the names used in lookups letter for letter. The compiler
// checks the type but not the text, so a misspelt name shows up only at run time. A new entry
// needs its header included above, because the template takes the class itself.
void defineGameClasses(ClassScope& scope)
{
    // In alphabetical order.
    scope.define<AnimLoseHelmet>("com.vorn.rizudazez.lvld.AnimLoseHelmet");
    scope.define<ButtonConnect>("com.vorn.rizudazez.menus.ButtonConnect");
    // This key has no package prefix, unlike the others here, so a lookup has to use the bare
    // name.
    scope.define<Credits>("Credits");
    scope.define<Decors>("com.vorn.rizudazez.lvld.Decors");
    scope.define<Figures>("com.vorn.rizudazez.lvld.Figures");
    scope.define<Figures_hitFig>("com.vorn.rizudazez.lvld.Figures_hitFig");
    scope.define<GliskScore>("com.vorn.rizudazez.score.GliskScore");
    scope.define<Gmgr>("com.vorn.rizudazez.game.Gmgr");
    scope.define<Help>("com.vorn.rizudazez.menus.Help");
    scope.define<HelpHelmetPopUp>("com.vorn.rizudazez.menus.HelpHelmetPopUp");
    scope.define<HelpHelmetPopUpInterS>("com.vorn.rizudazez.menus.HelpHelmetPopUpInterS");
    scope.define<HighScores>("com.vorn.rizudazez.menus.HighScores");
    scope.define<MainGlisk>("com.vorn.rizudazez.main.MainGlisk");
    scope.define<Perso>("com.vorn.rizudazez.lvld.Perso");
    scope.define<PersoHelmet>("com.vorn.rizudazez.lvld.PersoHelmet");
    scope.define<Preload>("com.vorn.rizudazez.main.Preload");
    scope.define<Rampe>("com.vorn.rizudazez.lvld.Rampe");
    scope.define<ScoreProxy>("com.vorn.rizudazez.score.ScoreProxy");
    scope.define<Scroll>("com.vorn.rizudazez.lvld.Scroll");
    scope.define<SimpleBackMenu>("com.vorn.rizudazez.menus.SimpleBackMenu");
    scope.define<SimpleButtonSound>("com.vorn.rizudazez.menus.SimpleButtonSound");
    scope.define<Start>("com.vorn.rizudazez.menus.Start");
}

} // namespace glisk
