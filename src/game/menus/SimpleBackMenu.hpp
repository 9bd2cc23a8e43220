#pragma once

#include "framework/gui/UIButton.hpp"

namespace glisk {

/// A screen whose back button leads, once, to the main menu.
class SimpleBackMenu : public UIContener
{
public:
    void destroy(const Event* event = nullptr) override;

protected:
    void construct() override;

private:
    void onBack();
    void releaseBackButton();

    Child<UIButton> buttonBackMenu{this, "buttonBackMenu"};
};

} // namespace glisk
