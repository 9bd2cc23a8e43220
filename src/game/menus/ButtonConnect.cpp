#include "game/menus/ButtonConnect.hpp"

#include "framework/gui/UIButton.hpp"
#include "services/veska/achievements/GameService.hpp"

namespace glisk {

void ButtonConnect::added(const Event* event)
{
    UIStateContener::added(event);
    setVisible(false);
}

void ButtonConnect::onClick()
{
    if (!GameService::isAvailable())
        return;
    GameService& service = GameService::getInstance();
    if (service.isAuthenticated()) {
        setState(STATE_LOGGED_OUT);
        service.signOut();
        return;
    }
    setState(STATE_LOGGED_IN);
    setEnabled(false);
    service.addEventListener(GameServiceEvent::LOGGED_IN, {this, &ButtonConnect::onLoggedIn});
    service.addEventListener(GameServiceEvent::LOGGED_IN_ERROR, {this, &ButtonConnect::onLoginError});
    service.signIn();
}

void ButtonConnect::onLoggedIn()
{
    stopWaiting();
    setEnabled(true);
}

void ButtonConnect::onLoginError()
{
    stopWaiting();
    setState(STATE_LOGGED_OUT);
    setEnabled(true);
}

void ButtonConnect::stopWaiting()
{
    GameService& service = GameService::getInstance();
    service.removeEventListener(GameServiceEvent::LOGGED_IN, {this, &ButtonConnect::onLoggedIn});
    service.removeEventListener(GameServiceEvent::LOGGED_IN_ERROR, {this, &ButtonConnect::onLoginError});
}

void ButtonConnect::setEnabled(bool enabled)
{
    UIStateContener::setEnabled(enabled);
    const auto button = view<UIButton>();
    if (button && enabled)
        button->askEnable();
    else if (button)
        button->askDisable();
}

void ButtonConnect::destroy(const Event* event)
{
    stopWaiting();
    UIStateContener::destroy(event);
}

} // namespace glisk
