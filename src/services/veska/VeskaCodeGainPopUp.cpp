#include "services/veska/VeskaCodeGainPopUp.hpp"

#include "services/veska/VeskaCodeGainPopUpInterS.hpp"
#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void VeskaCodeGainPopUp::checked(const Value& answer)
{
    if (!answer.has("code"))
        return error();

    VeskaLoader& loader = VeskaLoader::getInstance();
    const int status = answer["code"].toInt();
    if (status != VeskaCodeGainPopUpInterS::STATUS_CODE_WIN) {
        loader.trackEvent("veska", "code", "failed");
        return error(VeskaCodeGainPopUpInterS::reasonOf(status));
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
