#pragma once

#include "runtime/display/Child.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/text/TextField.hpp"

namespace glisk {

/// The figures and pop-ups that the run screen shows over the run. Levels count from 1.
class RunHud
{
public:
    /// Binds to the screen's children, and must not outlive it.
    explicit RunHud(Sprite* screen);

    /// Moves each holder to its edge of a screen of that size, in the stage's pixels.
    void pinTo(double width, double height);
    /// Hides the pop-ups, and has each hide again whenever it has played.
    void initPopUps();

    void showLevel(int number);
    void showScore(int score);
    void showTricksLeft(int tricks);
    void showRampsLeft(int ramps);
    void showSpeed(double speed);

    void popUpTrick(std::string_view name, int points);
    void popUpTotal(int points);

    /// "LEVEL 3", in the player's language.
    static std::string levelText(int number);

private:
    Child<DisplayObject> hud_back;
    Child<DisplayObject> hud_score;
    Child<DisplayObject> hud_speed;
    Child<DisplayObject> hud_game;
    Child<TextField> txtLevelInfo;
    Child<TextField> txtScore;
    Child<TextField> txtRemTricks;
    Child<TextField> txtRampInfo;
    Child<DisplayObject> mcSpeedIndic;
    Child<MovieClip> fig;
    Child<MovieClip> total;
};

} // namespace glisk
