/*
 * Shows two help pages and moves the click listener to the current page's button at each turn.
 */
#include "game/menus/Help.hpp"

namespace glisk {

void Help::initialize(const Value& datas)
{
    SimpleBackMenu::initialize(datas);
    m_pages = make<StateMgr>(*mcContent);
    pageButton()->addEventListener(MouseEvent::CLICK, {this, &Help::turnPage});
}

void Help::turnPage()
{
    // pageButton() finds the button of the current page, so the old one must be released before
    // the switch. The index goes 0, 1, 0.
    pageButton()->removeEventListener(MouseEvent::CLICK, {this, &Help::turnPage});
    m_pages->setState(1 - m_pages->index());
    pageButton()->addEventListener(MouseEvent::CLICK, {this, &Help::turnPage});
}

Ref<UIButton> Help::pageButton() const
{
    return m_pages->state()->get<UIButton>("btnPage");
}

void Help::destroy(const Event* event)
{
    SimpleBackMenu::destroy(event);
    if (const auto pages = std::exchange(m_pages, nullptr))
        pages->destroy();
}

} // namespace glisk
