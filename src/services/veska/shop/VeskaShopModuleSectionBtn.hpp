#pragma once

#include "framework/gui/UIButtonSelected.hpp"
#include "services/veska/VeskaShopCategoriesDatas.hpp"

namespace glisk {

/// A tab of the shop. Each of its looks shows the category's title in `txtTitle`.
class VeskaShopModuleSectionBtn : public UIButtonSelected
{
public:
    using UIButtonSelected::initialize;
    void initialize(VeskaShopCategoriesDatas category);

    const std::string& getCategory() const { return m_category.id; }
    int getInd() const { return m_category.ind; }

protected:
    void onChangeState() override;

private:
    VeskaShopCategoriesDatas m_category;
};

} // namespace glisk
