/*
 * Writes the won amount into the view and lets a click on the exit close it, before the general
 * pop-up set-up runs.
 */
#include "services/veska/popUpGainZots/PopUpGainZotsInterS.hpp"

#include "framework/text/ExtendedTextField.hpp"

namespace glisk {

void PopUpGainZotsInterS::initialize(const PopUpGainZots::Datas& datas)
{
    ExtendedTextField::setTextToSprite(*gainZots_txt, datas.value);
    exit_btn->addEventListener(MouseEvent::CLICK, {this, &PopUpGainZotsInterS::disable});
    PopUpContentInterS::initialize();
}

} // namespace glisk
