#pragma once

#include "runtime/events/Listener.hpp"

namespace glisk {

class PopUpContentNx;

/// The screens between a run, or the menu's high scores, and the main menu: the friends board, the medals,
/// and then the rating prompt or an advertisement. Every way through ends with VeskaLoaderEvent::MAIN_MENU.
class VeskaPostRun : public Object
{
public:
    /// The board alone, connecting first; the medals for a player who will not connect.
    void getScores();
    void getAchievements();
    void getScoresAndAchievements();
    /// The offer of the complete version, for editions without a board.
    void showCustomScreen();
    /// Has the open board show the player's page again.
    void affScores();

private:
    enum class Mode
    {
        Score,
        ScoreAndBadges,
        Badges
    };

    void showBoard();
    void showMedals();
    void show(const Ref<PopUpContentNx>& screen, double scale, const Listener& next);
    void closingStep();

    Mode m_displayMode = Mode::Score;
};

} // namespace glisk
