/*
 * Declares a screen of five buttons and a stateful speaker control, with private handlers for what
 * the player does. Each child is constructed with this screen and its own name. Members are
 * destroyed in reverse order, so m_listeners goes before the children declared above it.
 */
#pragma once

#include "framework/event/Subscriptions.hpp"
#include "framework/gui/UIButton.hpp"

namespace glisk {

/// The main menu.
class Start : public UIContener
{
public:
    static Ref<Start> build();

    void initialize(const Value& datas = {}) override;
    void destroy(const Event* event = nullptr) override;

private:
    void listen();
    void onPlay();
    void onEnoughEnergy();
    void onHelp();
    void onHigh();
    void onMedals();
    void onCredits();
    void onSpeaker(const Event& event);
    void showSoundSwitch();
    void showSpeakerTouch(const Event& event);
    void onStoreLogo(const Event& event);

    Child<UIButton> btnPlay{this, "btnPlay"};
    Child<UIButton> btnHelp{this, "btnHelp"};
    Child<UIButton> btnHigh{this, "btnHigh"};
    Child<UIButton> btnMedals{this, "btnMedals"};
    Child<UIButton> btnCredits{this, "btnCredits"};
    Child<UIStateContener> mcSpeaker{this, "mcSpeaker"};
    Subscriptions m_listeners;
};

} // namespace glisk
