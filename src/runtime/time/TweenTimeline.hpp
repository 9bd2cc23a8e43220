#pragma once

#include "runtime/time/Animation.hpp"

#include <vector>

namespace glisk {

/// Tweens and callbacks placed one after another. It drives them itself: do not play them.
class TweenTimeline : public Animation
{
public:
    /// Starts `gap` seconds after the end of all that is there; a negative gap overlaps.
    void append(Ref<Animation> animation, double gap = 0);
    void appendCallback(std::function<void()> callback, double gap = 0);

    double totalDuration() const override { return m_end; }

protected:
    void show(double seconds) override;

private:
    std::vector<std::pair<double, Ref<Animation>>> m_entries;
    double m_end = 0;
};

} // namespace glisk
