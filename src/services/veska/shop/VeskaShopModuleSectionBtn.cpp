/*
 * Keeps the category and writes its title again at each change of look.
 */
#include "services/veska/shop/VeskaShopModuleSectionBtn.hpp"

#include "framework/text/ExtendedTextField.hpp"

namespace glisk {

void VeskaShopModuleSectionBtn::initialize(VeskaShopCategoriesDatas category)
{
    m_category = std::move(category);
    // The look already showing needs the title too.
    onChangeState();
}

void VeskaShopModuleSectionBtn::onChangeState()
{
    ExtendedTextField::setTextToSprite(*view()->get<Sprite>("txtTitle"), m_category.title);
}

} // namespace glisk
