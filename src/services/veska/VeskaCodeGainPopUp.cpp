#include "services/veska/VeskaCodeGainPopUp.hpp"

#include "services/veska/VeskaCodeGainPopUpInterS.hpp"
#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void VeskaCodeGainPopUp::checked(const Value& answer)
{
    VeskaLoader& loader = VeskaLoader::getInstance();
    // An answer without a status is refused as an unknown status is, with no reason to give.
    const std::optional<int> status =
        answer.has("code") ? std::optional(answer["code"].toInt()) : std::nullopt;
    if (status != VeskaCodeGainPopUpInterS::STATUS_CODE_WIN) {
        loader.trackEvent("veska", "code", "failed");
        return error(status ? VeskaCodeGainPopUpInterS::reasonOf(*status) : std::string());
    }
    loader.trackEvent("veska", "code", "success");
    m_gains = answer["gains"].toInt();
    loader.zotsOperation(m_gains);
    loader.playAchievementSound();
    valid();
}

void VeskaCodeGainPopUp::onValidShown(Sprite& look)
{
    dynamic_cast<VeskaCodeGainPopUpInterSReady&>(look).initialize(m_gains);
}

} // namespace glisk
