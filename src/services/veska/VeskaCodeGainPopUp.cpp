#include "services/veska/VeskaCodeGainPopUp.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "framework/system/Config.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/outside/Links.hpp"
#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void VeskaCodeGainPopUp::checked(const Value& answer)
{
    if (!answer.has("code"))
        return error();

    VeskaLoader& loader = VeskaLoader::getInstance();
    const int status = answer["code"].toInt();
    if (status != STATUS_CODE_WIN) {
        loader.trackEvent("veska", "code", "failed");
        return error(reasonOf(status));
    }
    loader.trackEvent("veska", "code", "success");
    m_gains = answer["gains"].toInt();
    loader.zotsOperation(m_gains);
    loader.playAchievementSound();
    valid();
}

std::string VeskaCodeGainPopUp::reasonOf(int status)
{
    switch (status) {
    case STATUS_CODE_DONT_EXIST:
        return ExtendedLocale::loadString("IDS_VESKA_CODE_STATUS_DONT_EXIST").text;
    case STATUS_CODE_ALREADY_WON:
        return ExtendedLocale::loadString("IDS_VESKA_CODE_STATUS_ALREADY_WON").text;
    case STATUS_CODE_DEPRECATED:
        return ExtendedLocale::loadString("IDS_VESKA_CODE_STATUS_DEPRECATED").text;
    default:
        return {};
    }
}

void VeskaCodeGainPopUp::onValidShown(Sprite& look)
{
    ExtendedTextField::setTextToSprite(*look.get<Sprite>("txtZots"), m_gains);
}

void VeskaCodeGainPopUp::onErrorShown(Sprite& look)
{
    look.get("btnFanPage")
        ->addEventListener(MouseEvent::CLICK,
                           {this, [] { openLink(Config::get("likeGameUrl").toString()); }});
}

} // namespace glisk
