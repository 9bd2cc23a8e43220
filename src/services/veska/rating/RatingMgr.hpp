#pragma once

#include "runtime/events/EventDispatcher.hpp"
#include "runtime/outside/AppRating.hpp"

namespace glisk {

/// Invites the player to rate the game after the 2nd, 5th, 8th... finished game: once a launch, and never
/// again after a rating or a refusal.
class RatingMgr : public EventDispatcher
{
public:
    static constexpr int FREQUENCY_GAME = 3;
    static constexpr int MINIMUN_GAMES = 2;

    static RatingMgr& getInstance();

    /// Does nothing on a device with no rating dialog.
    void initialize();
    /// When it answers true, the callback runs once, when the dialog has closed or could not be shown.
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

    /// Null until initialised.
    AppRating* m_facility = nullptr;
    std::function<void()> m_callback;
    bool m_shown = false;
    bool m_hasRate = false;
    bool m_refuseRate = false;
};

} // namespace glisk
