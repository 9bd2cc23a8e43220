/*
 * Writes the message of the gain for becoming a fan of a game, with the game's name filled in for
 * "gamename", then leaves the amount, exit and picture to the inherited initialize().
 */
#include "services/veska/popUpGainZots/VeskaMessageGains.hpp"

#include "framework/text/ExtendedTextField.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/viral/VeskaLocalisationInterpreter.hpp"

namespace glisk {

void VeskaMessageGainFanGameInterS::initialize(const PopUpGainZots::Datas& datas)
{
    const std::string message = VeskaLoader::getInstance().locInterpreter->doInterpret(
        "IDS_WIN_FAN_POPUP", Value::map({{"gamename", datas.game}}));
    ExtendedTextField::setLiteralTextToSprite(*message_txt, message);
    PopUpGainZotsWithPictureApiInterS::initialize(datas);
}

} // namespace glisk
