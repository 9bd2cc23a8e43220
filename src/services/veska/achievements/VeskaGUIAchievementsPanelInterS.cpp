/*
 * Pages through the medals four at a time. initialize turns the placeholders of the art into plain
 * coordinates, then showPage builds the cards of one page at those points and sets the arrows and
 * the page text. The arrows call showPage again with a neighbouring page, which first removes the
 * cards of the page before.
 */
#include "services/veska/achievements/VeskaGUIAchievementsPanelInterS.hpp"

#include "framework/text/ExtendedTextField.hpp"
#include "framework/utils/GUIUtils.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/achievements/VeskaGUIAchievementPanelInfos.hpp"

namespace glisk {
namespace {

constexpr std::string_view WON_CARD =
    "net.tarvik.veska.achievements.VeskaGUIAchievementWonPanelInfosInstance";
constexpr std::string_view LOCKED_CARD =
    "net.tarvik.veska.achievements.VeskaGUIAchievementLockedPanelInfosInstance";

} // namespace

void VeskaGUIAchievementsPanelInterS::initialize(AchievementList list)
{
    PopUpContentInterS::initialize();
    m_list = std::move(list);
    for (std::size_t slot = 0; slot < CARDS_PER_PAGE; ++slot) {
        const auto placeholder = get("mcPos" + std::to_string(slot));
        m_slots[slot] = {placeholder->x(), placeholder->y()};
        placeholder->removeFromParent();
    }
    showPage(0);

    next_mc->addEventListener(MouseEvent::CLICK, {this, &VeskaGUIAchievementsPanelInterS::onNext});
    prev_mc->addEventListener(MouseEvent::CLICK, {this, &VeskaGUIAchievementsPanelInterS::onPrevious});
    exit_btn->addEventListener(MouseEvent::CLICK, {this, &PopUpContentInterS::close});
}

void VeskaGUIAchievementsPanelInterS::destroy()
{
    if (exit_btn)
        exit_btn->removeEventListener(MouseEvent::CLICK, {this, &PopUpContentInterS::close});
    removeCards();
    PopUpContentInterS::destroy();
}

void VeskaGUIAchievementsPanelInterS::showPage(std::size_t page)
{
    m_page = page;
    removeCards();
    // With 9 medals, page 2 starts at index 8, and the second bound ends the loop after one card.
    const std::size_t first = page * CARDS_PER_PAGE;
    for (std::size_t slot = 0; slot < CARDS_PER_PAGE && first + slot < m_list.size(); ++slot) {
        const Ref<VeskaAchievement>& achievement = m_list[first + slot];
        const auto card = runtime().classes().create<VeskaGUIAchievementPanelInfos>(
            achievement->isWon() ? WON_CARD : LOCKED_CARD);
        card->setPosition(m_slots[slot]);
        addChild(card);
        card->initialize(achievement);
        m_cards.push_back(card);
    }

    // Rounds up: 9 medals give (9 + 3) / 4 = 3 pages. An empty list gives 0, which disables both
    // arrows and blanks the text.
    const std::size_t pages = (m_list.size() + CARDS_PER_PAGE - 1) / CARDS_PER_PAGE;
    GUIUtils::setButtonEnabled(*next_mc, page + 1 < pages);
    // Disabling this arrow on the first page is what keeps onPrevious from computing 0 - 1, which
    // would wrap since the page is unsigned.
    GUIUtils::setButtonEnabled(*prev_mc, page > 0);
    ExtendedTextField::setTextToSprite(*txtPage,
                                       pages ? std::to_string(page + 1) + " / " + std::to_string(pages) : "");
}

void VeskaGUIAchievementsPanelInterS::removeCards()
{
    // The exchange empties m_cards before the loop, so the member never lists a card that is
    // already destroyed.
    for (const auto& card : std::exchange(m_cards, {})) {
        removeChild(*card);
        card->destroy();
    }
}

} // namespace glisk
