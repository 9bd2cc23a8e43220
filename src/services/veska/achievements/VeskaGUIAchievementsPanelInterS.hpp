#pragma once

#include "framework/gui/PopUpContentInterS.hpp"
#include "services/veska/achievements/MetasDescription.hpp"

#include <array>

namespace glisk {

class VeskaGUIAchievementPanelInfos;

/// Shows the medals a page at a time, on cards that take the places of "mcPos0" to "mcPos3".
class VeskaGUIAchievementsPanelInterS : public PopUpContentInterS
{
public:
    using PopUpContentInterS::initialize;
    void initialize(AchievementList list);
    void destroy() override;

    Child<UIButton> exit_btn{this, "exit_btn"};
    Child<UIButton> prev_mc{this, "prev_mc"};
    Child<UIButton> next_mc{this, "next_mc"};
    Child<Sprite> txtPage{this, "txtPage"};

private:
    static constexpr std::size_t CARDS_PER_PAGE = 4;

    void showPage(std::size_t page);
    void removeCards();
    void onPrevious() { showPage(m_page - 1); }
    void onNext() { showPage(m_page + 1); }

    AchievementList m_list;
    std::size_t m_page = 0;
    std::array<Point, CARDS_PER_PAGE> m_slots;
    std::vector<Ref<VeskaGUIAchievementPanelInfos>> m_cards;
};

} // namespace glisk
