/*
 * Hands the stored medal list to the view once the pop-up is ready, logs an analytics event at
 * that point, and empties the list on destruction.
 */
#include "services/veska/achievements/VeskaGUIAchievementsPanel.hpp"

#include "framework/system/FlurryFacade.hpp"
#include "services/veska/achievements/VeskaGUIAchievementsPanelInterS.hpp"

namespace glisk {

void VeskaGUIAchievementsPanel::ready(const Event* event)
{
    PopUpContentNx::ready(event);
    view<VeskaGUIAchievementsPanelInterS>()->initialize(m_list);
    FlurryFacade::log(FlurryType::LOG_EVENT, "Achievement");
}

void VeskaGUIAchievementsPanel::destroy(const Event* event)
{
    m_list.clear();
    PopUpContentNx::destroy(event);
}

} // namespace glisk
