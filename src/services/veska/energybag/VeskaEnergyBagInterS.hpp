#pragma once

#include "framework/gui/PopUpContentInterS.hpp"

namespace glisk {

class Timer;

/// The energy articles `btnItem0`..., and the time until enough energy has come back by itself.
class VeskaEnergyBagInterS : public PopUpContentInterS
{
public:
    /// Milliseconds between two looks at the clock.
    static constexpr int REFRESH_OFFSET = 500;

    void initialize(const Value& stats = {}) override;
    /// An article that the catalogue lacks is left out.
    void initItems();
    void destroy() override;
    void destroyState() override;

    Child<Sprite> txtTimeWaiting{this, "txtTimeWaiting"};

private:
    void startCountdown();
    void updateCountdown();

    Value m_stats;
    Ref<Timer> m_timer;
    int m_startTime = 0;
    int m_waitingTime = 0;
    int m_shownTime = 0;
};

} // namespace glisk
