#pragma once

#include "runtime/events/EventDispatcher.hpp"
#include "runtime/outside/AppRating.hpp"

namespace glisk {

class Timer;

/// Invites the player to rate the game after the 2nd, 5th, 8th... finished game: once a launch, and never
/// again after a rating or a refusal.
class RatingMgr : public EventDispatcher
{
public:
    static constexpr int FREQUENCY_GAME = 3;
    static constexpr int MINIMUN_GAMES = 2;
    /// A dialog that has not shown by then never will: the player is not left waiting behind nothing.
    static constexpr double DISPLAY_WAIT_MILLIS = 5000;

    static RatingMgr& getInstance();

    /// Does nothing on a device with no rating dialog.
    void initialize();
    /// When it answers true, the callback runs once, when the dialog has closed or could not be shown, or
    /// when it has not shown within DISPLAY_WAIT_MILLIS.
    bool showRatingPopup(std::function<void()> callback = {}, bool force = false);
    bool hasShowPopupRating() const { return m_shown; }

protected:
    bool isEnable() const { return m_facility && !m_hasRate && !m_refuseRate && !m_shown; }
    bool canShowRating() const;
    void addEvent();
    void removeEvent();
    void onRemoveRatingPopup();

private:
    void onOutcome(AppRating::Outcome outcome);
    void onDisplayWaitOver();

    /// Null until initialised.
    AppRating* m_facility = nullptr;
    std::function<void()> m_callback;
    Ref<Timer> m_displayWait;
    bool m_shown = false;
    bool m_hasRate = false;
    bool m_refuseRate = false;
};

} // namespace glisk
