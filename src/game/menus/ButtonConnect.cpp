/*
 * Toggles the game service session: a signed-in player is signed out at once, while signing in
 * waits for an answer. Until it comes, the button is disabled and two listeners are held. Either
 * answer clears both and enables the button again.
 */
#include "game/menus/ButtonConnect.hpp"

#include "framework/gui/UIButton.hpp"
#include "framework/utils/GUIUtils.hpp"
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
    // Shown before the answer is known; onLoginError() takes it back.
    setState(STATE_LOGGED_IN);
    setEnabled(false);
    // Added before signIn(), so that an answer given during that call is heard too.
    m_signInListeners.add(service, GameServiceEvent::LOGGED_IN, {this, &ButtonConnect::onLoggedIn});
    m_signInListeners.add(service, GameServiceEvent::LOGGED_IN_ERROR, {this, &ButtonConnect::onLoginError});
    service.signIn();
}

void ButtonConnect::onLoggedIn()
{
    m_signInListeners.clear();
    setEnabled(true);
}

void ButtonConnect::onLoginError()
{
    m_signInListeners.clear();
    setState(STATE_LOGGED_OUT);
    setEnabled(true);
}

void ButtonConnect::setEnabled(bool enabled)
{
    UIStateContener::setEnabled(enabled);
    if (const auto button = view<UIButton>())
        GUIUtils::setButtonEnabled(*button, enabled);
}

void ButtonConnect::destroy(const Event* event)
{
    m_signInListeners.clear();
    UIStateContener::destroy(event);
}

} // namespace glisk
