#pragma once

#include "runtime/display/Property.hpp"
#include "runtime/time/Animation.hpp"
#include "runtime/time/Easing.hpp"

#include <optional>
#include <vector>

namespace glisk {

/// Moves values from where they stand when it begins to their targets.
class Tween : public Animation
{
public:
    /// With no duration it lasts no time until one is set.
    explicit Tween(std::optional<double> seconds, Ease curve = Ease::Linear, double delay = 0)
        : m_duration(seconds), m_curve(curve), m_delay(delay)
    {}

    /// Does not keep the object alive.
    Tween& to(DisplayObject& object, Property property, double target);
    Tween& to(std::function<double()> get, std::function<void(double)> set, double target);

    std::optional<double> duration() const { return m_duration; }
    void setDuration(double seconds) { m_duration = seconds; }
    double delay() const { return m_delay; }
    /// Shows the tween that many seconds after its delay.
    void setCurrentTime(double seconds) { seek(m_delay + seconds); }

    double totalDuration() const override { return m_delay + m_duration.value_or(0); }

protected:
    void show(double seconds) override;

private:
    struct Track
    {
        std::function<double()> get;
        std::function<void(double)> set;
        double target;
        std::optional<double> start;
    };

    std::vector<Track> m_tracks;
    std::optional<double> m_duration;
    Ease m_curve;
    double m_delay;
};

} // namespace glisk
