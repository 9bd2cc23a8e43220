#pragma once

#include "framework/gui/UIStateContener.hpp"
#include "services/veska/shop/VeskaShopModuleItemLabelDatas.hpp"

namespace glisk {

/// The place of one article on a screen. Each of its looks is a VeskaShopModuleItemLabel.
class VeskaShopModuleItemLabels : public UIStateContener
{
public:
    using UIStateContener::initialize;
    /// Shows the article in the look that suits it, in place of any other.
    void initialize(const VeskaShopModuleItemLabelDatas& datas);

protected:
    /// "lock" for an article that is owned for good, else "unlock".
    virtual std::string_view lookFor(const VeskaShopArticle& article) const;
};

} // namespace glisk
