#include "services/veska/shop/VeskaShopModuleItemLabel.hpp"

#include "framework/loader/LoadingMgr.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/text/ExtendedTextField.hpp"

namespace glisk {

namespace {

constexpr const char* THUMB_FOLDER = "pathShopThumb";

} // namespace

void VeskaShopModuleItemLabel::construct()
{
    Sprite::construct();
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &VeskaShopModuleItemLabel::destroy});
}

void VeskaShopModuleItemLabel::initialize(const VeskaShopModuleItemLabelDatas& datas)
{
    m_article = datas.article;
    ExtendedTextField::setTextToSprite(*txtName, m_article.title());
    setDescript();

    mcItem->showLoading();
    if (m_article.thumb.empty())
        return;
    m_cart = make<LoadingCart>(LoadingCart::Files{LoadingFile::picture(m_article.thumb, THUMB_FOLDER)});
    m_cart->addEventListener(LoadingCartEvent::READY, {this, &VeskaShopModuleItemLabel::onThumbReady});
    datas.loadingMgr.addLoadingCart(m_cart);
}

void VeskaShopModuleItemLabel::setDescript()
{
    if (txtDescript)
        ExtendedTextField::setTextToSprite(*txtDescript, m_article.descript());
}

void VeskaShopModuleItemLabel::onThumbReady()
{
    mcItem->showItem(VornLoader::getDisplay(m_article.thumb, THUMB_FOLDER));
}

void VeskaShopModuleItemLabel::reset()
{
    if (const auto cart = std::exchange(m_cart, nullptr))
        cart->removeEventListener(LoadingCartEvent::READY, {this, &VeskaShopModuleItemLabel::onThumbReady});
    m_article = {};
}

} // namespace glisk
