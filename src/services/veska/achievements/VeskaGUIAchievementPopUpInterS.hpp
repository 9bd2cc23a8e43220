#pragma once

#include "framework/gui/PopUpContentInterS.hpp"

namespace glisk {

class TweenTimeline;
class VeskaAchievement;

/// Slides in at the bottom right corner with the jingle and the reward, and out again, in four seconds.
class VeskaGUIAchievementPopUpInterS : public PopUpContentInterS
{
public:
    using PopUpContentInterS::initialize;
    void initialize(const VeskaAchievement& achievement);
    void destroyState() override;

    Child<Sprite> mcPic{this, "mcPic"};
    Child<Sprite> txtTitle{this, "txtTitle"};

protected:
    void construct() override;

private:
    void slide(double shownX);
    void onSlideIn();

    Ref<TweenTimeline> m_timeline;
    int m_reward = 0;
};

} // namespace glisk
