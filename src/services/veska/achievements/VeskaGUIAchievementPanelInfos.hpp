#pragma once

#include "framework/gui/UIButton.hpp"

namespace glisk {

class VeskaAchievement;

/// One card of the medals panel.
class VeskaGUIAchievementPanelInfos : public Sprite
{
public:
    virtual void initialize(const Ref<VeskaAchievement>& achievement);
    virtual void destroy();

    Child<Sprite> txtTitle{this, "txtTitle"};
    Child<Sprite> txtDescript{this, "txtDescript"};
    Child<Sprite> mcPic{this, "mcPic"};

protected:
    Ref<VeskaAchievement> m_achievement;
};

/// A medal still to win, with its reward and how far the player has come.
class VeskaGUIAchievementLockedPanelInfos : public VeskaGUIAchievementPanelInfos
{
public:
    void initialize(const Ref<VeskaAchievement>& achievement) override;

    Child<Sprite> mcZotsBanner{this, "mcZotsBanner"};
    Child<Sprite> meter{this, "meter"};
    Child<Sprite> txtCompletion{this, "txtCompletion"};
};

/// A medal that is won, which the browser edition offers to share.
class VeskaGUIAchievementWonPanelInfos : public VeskaGUIAchievementPanelInfos
{
public:
    void initialize(const Ref<VeskaAchievement>& achievement) override;
    void destroy() override;

    Child<UIButton> btnPublish{this, "btnPublish"};

private:
    void onPublish();
};

} // namespace glisk
