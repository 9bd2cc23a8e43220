#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

class AScore;
class PopUpContentNx;
class Timer;

/// Takes a run's score to the device's game service and to the game server. It ends on the bus with
/// VeskaLoaderEvent::HIGH_SCORE when the server has it, and with ACHIEVEMENT_PANEL when it has not. A wait
/// for the network that is long enough to notice is shown.
class VeskaScoreSaving : public Object
{
public:
    /// The permission to publish is asked again after more whole days than this.
    static constexpr int DAYS_BETWEEN_PERMISSION_REQUESTS = 7;

    void saveScore(Ref<AScore> score);

private:
    void onConnected();
    void askPublishPermission();
    void onPublishPermission(const Value& result, const std::string& error);
    void sendScore();
    void showWait();
    void hideWait();
    void finish(bool saved);

    Ref<AScore> m_scoreToSave;
    Ref<Timer> m_waitDelay;
    Weak<PopUpContentNx> m_wait;
};

} // namespace glisk
