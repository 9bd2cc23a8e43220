#include "services/veska/shop/VeskaShopModuleButtonPrice.hpp"

#include "framework/text/ExtendedTextField.hpp"

namespace glisk {

void VeskaShopModuleButtonPrice::initialize(const Value& price)
{
    m_price = price.toInt();
    setVisible(m_price > 0);
    onChangeState();
}

void VeskaShopModuleButtonPrice::onChangeState()
{
    ExtendedTextField::setTextToSprite(*view()->get<Sprite>("txtPrice"), m_price > 0 ? m_price : Value());
}

} // namespace glisk
