#include "services/veska/shop/VeskaShopModuleInterS.hpp"

#include "framework/loader/LoadingMgr.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "framework/utils/GUIUtils.hpp"
#include "runtime/outside/HostPage.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaShopMgr.hpp"
#include "services/veska/shop/VeskaShopModuleItemLabels.hpp"
#include "services/veska/shop/VeskaShopModuleSectionBtn.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace glisk {

void VeskaShopModuleInterS::initialize(VeskaShopModuleDatas datas)
{
    PopUpContentInterS::initialize();
    m_datas = std::move(datas);
    btnNext->addEventListener(MouseEvent::CLICK, {this, [this] { showPage(m_datas.page + 1); }});
    btnPrev->addEventListener(MouseEvent::CLICK, {this, [this] { showPage(m_datas.page - 1); }});

    const int tabs = fillTabs();
    if (tabs == 0)
        showPage(0);
    else if (m_datas.tab >= 0 && m_datas.tab < tabs)
        selectTab(m_datas.tab, m_datas.page);
    else
        selectTab(0);
}

void VeskaShopModuleInterS::close(const Event*)
{
    callHostPage("closeShop");
}

Ref<VeskaShopModuleSectionBtn> VeskaShopModuleInterS::tab(int index) const
{
    return get<VeskaShopModuleSectionBtn>(fmt::format("btnSection{}", index));
}

int VeskaShopModuleInterS::fillTabs()
{
    auto categories = VeskaLoader::getInstance().shopMgr->getVeskaShopCategories();
    if (m_datas.highLightItems)
        categories.insert(categories.begin(), VeskaShopCategoriesDatas::highlight());
    std::erase_if(categories,
                  [](const auto& category) { return !category.available || category.hardShop(); });

    const int count = std::min(static_cast<int>(categories.size()), MAX_CATEGORIES);
    for (int i = 0; i < MAX_CATEGORIES; ++i)
        tab(i)->setVisible(i < count);
    for (int i = 0; i < count; ++i) {
        VeskaShopCategoriesDatas& category = categories[static_cast<std::size_t>(i)];
        category.ind = i;
        tab(i)->initialize(category);
        tab(i)->addEventListener(MouseEvent::CLICK, {this, [this, i] { selectTab(i); }});
    }
    return count;
}

void VeskaShopModuleInterS::selectTab(int index, int page)
{
    for (int i = 0; i < MAX_CATEGORIES; ++i) {
        if (i == index)
            tab(i)->select();
        else
            tab(i)->unselect();
    }
    m_datas.tab = tab(index)->getInd();
    m_articles = articlesOf(tab(index)->getCategory());
    showPage(page);
}

std::vector<VeskaShopArticle> VeskaShopModuleInterS::articlesOf(const std::string& category) const
{
    const VeskaShopMgr& shop = *VeskaLoader::getInstance().shopMgr;
    if (category != VeskaShopCategoriesDatas::HIGHLIGHT || !m_datas.highLightItems)
        return shop.getVeskaShopArticlesByCategory(category);

    std::vector<VeskaShopArticle> known;
    for (auto& article : shop.getVeskaShopArticlesByIds(*m_datas.highLightItems)) {
        if (article)
            known.push_back(std::move(*article));
    }
    return known;
}

int VeskaShopModuleInterS::pageCount() const
{
    return (static_cast<int>(m_articles.size()) + MAX_ITEMS - 1) / MAX_ITEMS;
}

void VeskaShopModuleInterS::showPage(int page)
{
    m_datas.page = std::max(0, std::min(page, pageCount() - 1));
    refreshPage();
}

void VeskaShopModuleInterS::refreshPage()
{
    for (int slot = 0; slot < MAX_ITEMS; ++slot) {
        const auto label = get<VeskaShopModuleItemLabels>(fmt::format("btnItem{}", slot));
        const auto index = static_cast<std::size_t>(m_datas.page) * MAX_ITEMS + slot;
        label->setVisible(index < m_articles.size());
        if (label->visible())
            label->initialize(VeskaShopModuleItemLabelDatas{m_articles[index], LoadingMgr::getInstance()});
    }
    mcEmpty->setVisible(m_articles.empty());
    GUIUtils::setButtonEnabled(*btnNext, m_datas.page + 1 < pageCount());
    GUIUtils::setButtonEnabled(*btnPrev, m_datas.page > 0);
    ExtendedTextField::setTextToSprite(*txtPages, fmt::format("{}/{}", m_datas.page + 1, pageCount()));
}

} // namespace glisk
