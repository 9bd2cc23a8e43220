#pragma once

#include "framework/gui/PopUpContentInterS.hpp"
#include "services/veska/VeskaShopArticle.hpp"
#include "services/veska/shop/VeskaShopModuleDatas.hpp"

namespace glisk {

class VeskaShopModuleSectionBtn;

/// The shop's tabs `btnSection0`... and its page of articles `btnItem0`...
class VeskaShopModuleInterS : public PopUpContentInterS
{
public:
    static constexpr int MAX_CATEGORIES = 4;
    static constexpr int MAX_ITEMS = 4;

    using PopUpContentInterS::initialize;
    void initialize(VeskaShopModuleDatas datas);
    /// The opening parameters, with the tab and page that are shown.
    const VeskaShopModuleDatas& datas() const { return m_datas; }

    /// Draws the page again, after the stock or a balance has changed.
    void refreshPage();
    /// Asks the host page, which closes the shop by giving the focus back.
    void close(const Event* event = nullptr) override;

    Child<UIButton> btnNext{this, "btnNext"};
    Child<UIButton> btnPrev{this, "btnPrev"};
    Child<Sprite> txtPages{this, "txtPages"};
    /// Shown when there is no article to show.
    Child<DisplayObject> mcEmpty{this, "mcEmpty"};

private:
    Ref<VeskaShopModuleSectionBtn> tab(int index) const;
    /// Answers how many there are.
    int fillTabs();
    void selectTab(int index, int page = 0);
    std::vector<VeskaShopArticle> articlesOf(const std::string& category) const;
    int pageCount() const;
    void showPage(int page);

    VeskaShopModuleDatas m_datas;
    std::vector<VeskaShopArticle> m_articles;
};

} // namespace glisk
