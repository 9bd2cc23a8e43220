#pragma once

#include "framework/event/Subscriptions.hpp"
#include "game/menus/SimpleBackMenu.hpp"

namespace glisk {

/// The credits and the version. Its links do nothing on a desktop.
class Credits : public SimpleBackMenu
{
public:
    void initialize(const Value& datas = {}) override;
    void destroy(const Event* event = nullptr) override;

private:
    void onFacebook();
    void onTwitter();
    void onPartner();

    Child<Sprite> txtVersion{this, "txtVersion"};
    Child<UIButton> btnFB{this, "btnFB"};
    Child<UIButton> btnTwitter{this, "btnTwitter"};
    OptionalChild<Sprite> mcCrenfold{this, "mcCrenfold"};
    Subscriptions m_listeners;
};

} // namespace glisk
