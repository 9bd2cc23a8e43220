#pragma once

#include "runtime/events/Listener.hpp"

#include <string_view>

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

    /// Which screens the way to the menu shows: the board alone, the board and then the medals, or the medals
    /// alone. Only the board alone is followed by no advertisement.
    static constexpr std::string_view MODE_DISPLAY_SCORE = "MODE_DISPLAY_SCORE";
    static constexpr std::string_view MODE_DISPLAY_SCORE_AND_BADGES = "MODE_DISPLAY_SCORE_AND_BADGES";
    static constexpr std::string_view MODE_DISPLAY_BADGES = "MODE_DISPLAY_BADGES";

    /// One of the three modes, set by the way in.
    std::string_view displayMode() const { return m_displayMode; }

private:
    void showBoard();
    void showMedals();
    void show(const Ref<PopUpContentNx>& screen, double scale, const Listener& next);
    void closingStep();

    std::string_view m_displayMode = MODE_DISPLAY_SCORE;
};

} // namespace glisk
