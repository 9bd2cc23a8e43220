#pragma once

#include "game/menus/SimpleBackMenu.hpp"

namespace glisk {

/// Two pages, each with a button that leads to the other.
class Help : public SimpleBackMenu
{
public:
    void initialize(const Value& datas = {}) override;
    void destroy(const Event* event = nullptr) override;

private:
    void turnPage();
    Ref<UIButton> pageButton() const;

    Child<Sprite> mcContent{this, "mcContent"};
    Ref<StateMgr> m_pages;
};

} // namespace glisk
