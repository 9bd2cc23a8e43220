/*
 * Holds the medal list from initialize until ready, which passes it to the view; initialize must
 * therefore come first, or the view is given an empty list.
 */
#pragma once

#include "framework/gui/PopUpContentNx.hpp"
#include "services/veska/achievements/MetasDescription.hpp"

namespace glisk {

/// The module that lists the medals.
class VeskaGUIAchievementsPanel : public PopUpContentNx
{
public:
    static constexpr std::string_view SKIN =
        "net.tarvik.veska.achievements.VeskaGUIAchievementsPanelInstance";

    using PopUpContentNx::initialize;
    void initialize(AchievementList list) { m_list = std::move(list); }
    void ready(const Event* event = nullptr) override;
    void destroy(const Event* event = nullptr) override;

private:
    AchievementList m_list;
};

} // namespace glisk
