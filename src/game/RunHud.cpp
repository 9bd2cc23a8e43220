/*
 * Writes the run's numbers into the screen's text fields, sizes the speed gauge and plays two
 * pop-ups. The fields and the gauge are bound through their holders, so pinTo() only has to move
 * the four holders. initPopUps() belongs before the first pop-up, since it installs the listener
 * that hides a clip after it has played.
 */
#include "game/RunHud.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "framework/utils/UtilsMovieClip.hpp"

namespace glisk {
namespace {

constexpr double GAUGE_HEIGHT_PER_SPEED = 2;

void pin(DisplayObject& holder, Point onStage)
{
    // A position is relative to the parent, so the stage point is converted first; under a scaled
    // or shifted parent the holder would otherwise miss its edge. The holder must have a parent.
    holder.setPosition(holder.parent()->globalToLocal(onStage));
}

void replay(MovieClip& popUp)
{
    popUp.setVisible(true);
    // Rewinding also restarts a pop-up that is still playing for an earlier trick or total.
    popUp.gotoAndPlay(1);
}

} // namespace

RunHud::RunHud(Sprite* screen)
    : hud_back(screen, "hud_back"), hud_score(screen, "hud_score"), hud_speed(screen, "hud_speed"),
      hud_game(screen, "hud_game"), txtLevelInfo(screen, "hud_score.txtLevelInfo"),
      txtScore(screen, "hud_score.txtScore"), txtRemTricks(screen, "hud_game.txtRemTricks"),
      txtRampInfo(screen, "hud_game.txtRampInfo"), mcSpeedIndic(screen, "hud_speed.mcSpeedIndic"),
      fig(screen, "fig"), total(screen, "total")
{}

void RunHud::pinTo(double width, double height)
{
    pin(*hud_back, {0, 0});
    pin(*hud_score, {width / 2, 0});
    pin(*hud_speed, {width, 0});
    pin(*hud_game, {0, height});
}

void RunHud::initPopUps()
{
    for (MovieClip* popUp : {&*fig, &*total}) {
        popUp->setVisible(false);
        popUp->stop();
        UtilsMovieClip::addAnimEndListener(*popUp, [popUp] { popUp->setVisible(false); });
    }
}

std::string RunHud::levelText(int number)
{
    return ExtendedLocale::loadString("IDS_LEVELN").text + " " + std::to_string(number);
}

void RunHud::showLevel(int number)
{
    txtLevelInfo->setText(levelText(number));
}

void RunHud::showScore(int score)
{
    txtScore->setText(std::to_string(score));
}

void RunHud::showTricksLeft(int tricks)
{
    txtRemTricks->setText(std::to_string(tricks));
}

void RunHud::showRampsLeft(int ramps)
{
    txtRampInfo->setText(std::to_string(ramps));
}

void RunHud::showSpeed(double speed)
{
    // A speed of 100 gives a height of 200.
    mcSpeedIndic->setHeight(speed * GAUGE_HEIGHT_PER_SPEED);
}

void RunHud::popUpTrick(std::string_view name, int points)
{
    replay(*fig);
    ExtendedTextField::setTextToSprite(*fig->get<Sprite>("txt"), Value(name));
    ExtendedTextField::setTextToSprite(*fig->get<Sprite>("txtScore"), Value(points));
}

void RunHud::popUpTotal(int points)
{
    replay(*total);
    ExtendedTextField::setTextToSprite(*total->get<Sprite>("txt"), Value(points));
}

} // namespace glisk
