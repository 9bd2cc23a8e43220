#pragma once

#include "framework/gui/PopUpContentNx.hpp"

namespace glisk {

class VeskaAchievement;

/// The toast that announces a medal. It takes no pointer input and closes by itself.
class VeskaGUIAchievementPopUp : public PopUpContentNx
{
public:
    static constexpr std::string_view SKIN = "net.tarvik.veska.achievements.VeskaGUIAchievementPopUpInstance";

    using PopUpContentNx::initialize;
    void initialize(Ref<VeskaAchievement> achievement) { m_achievement = std::move(achievement); }
    void ready(const Event* event = nullptr) override;

private:
    Ref<VeskaAchievement> m_achievement;
};

} // namespace glisk
