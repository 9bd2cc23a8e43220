#pragma once

#include "game/main/Main.hpp"

namespace glisk {

class UIContener;

/// The game's main clip. It shows one screen at a time, each built afresh, and holds the sound switch.
class MainGlisk : public Main
{
public:
    /// The size that the game is drawn for.
    static constexpr int BASE_W = 800;
    static constexpr int BASE_H = 500;

    /// The size of the whole screen, in pixels.
    static int FULL_W();
    static int FULL_H();

    /// Makes a plain one when there is none.
    static Ref<MainGlisk> getInstance();

    /// Has the menus and the run made ready, during the intro, for a main clip that will be inside `place`;
    /// also the daily slot machine, which opens over the first run, for as long as it wants to be.
    static void expectScreens(DisplayObject& place);

    void startGame() override;
    void backToMainMenu(const Event* event = nullptr) override;

    void gotoStart();
    /// `target` is one of the constants of HighScores.
    void goToHigh(std::string_view target);
    void goToHelp();
    void gotoGame();
    void gotoCredits();

    /// Does not store the switch.
    void switchSound(bool enabled);

    /// What the high-score screen is to show.
    std::string veskaTarget;

protected:
    void init(const Event* event = nullptr) override;

private:
    void listenForNavigation();
    void show(std::string_view className);
    void show(const Ref<UIContener>& screen, StageQuality quality);

    Ref<UIContener> m_screen;
    StageQuality m_qualityInMenu = StageQuality::High;
    StageQuality m_qualityInGame = StageQuality::High;
};

} // namespace glisk
