/*
 * Hands the medal to the view once the popup is ready, so initialize with the medal must come
 * before ready.
 */
#include "services/veska/achievements/VeskaGUIAchievementPopUp.hpp"

#include "services/veska/achievements/VeskaGUIAchievementPopUpInterS.hpp"

namespace glisk {

void VeskaGUIAchievementPopUp::ready(const Event* event)
{
    PopUpContentNx::ready(event);
    setPointerInput(false);
    view<VeskaGUIAchievementPopUpInterS>()->initialize(*m_achievement);
}

} // namespace glisk
