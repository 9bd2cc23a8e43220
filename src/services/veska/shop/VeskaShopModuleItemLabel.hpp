#pragma once

#include "services/veska/shop/VeskaShopModuleItemLabelDatas.hpp"
#include "services/veska/shop/VeskaShopModuleItemLoadingThumb.hpp"

namespace glisk {

class LoadingCart;

/// An article's name, description and picture.
class VeskaShopModuleItemLabel : public Sprite
{
public:
    virtual void initialize(const VeskaShopModuleItemLabelDatas& datas);
    virtual void setDescript();
    void destroy() { reset(); }
    /// Forgets the article, so that a picture that comes late is not shown.
    virtual void reset();

    Child<Sprite> txtName{this, "txtName"};
    OptionalChild<Sprite> txtDescript{this, "txtDescript"};
    Child<VeskaShopModuleItemLoadingThumb> mcItem{this, "mcItem"};

protected:
    void construct() override;

    const VeskaShopArticle& article() const { return m_article; }

private:
    void onThumbReady();

    VeskaShopArticle m_article;
    Ref<LoadingCart> m_cart;
};

} // namespace glisk
