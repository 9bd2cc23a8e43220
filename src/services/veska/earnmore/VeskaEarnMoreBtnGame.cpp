/*
 * Shows the linked game in the button's current look and opens its address on a click.
 */
#include "services/veska/earnmore/VeskaEarnMoreBtnGame.hpp"

#include "framework/text/ExtendedTextField.hpp"
#include "runtime/outside/Links.hpp"

namespace glisk {

void VeskaEarnMoreBtnGame::initialize(VeskaEarnMoreBtnGameDatas game)
{
    m_game = std::move(game);
    addEventListener(MouseEvent::CLICK, {this, &VeskaEarnMoreBtnGame::onClick});
    onChangeState();
}

void VeskaEarnMoreBtnGame::onChangeState()
{
    // Without an id there is no game to show yet, so the look is left alone.
    if (m_game.id.empty())
        return;
    const auto content = view()->get<UIStateContener>("content");
    const std::string_view id = m_game.id;
    content->setState(content->stateMgr().contains(id) ? id : "other");
    // Looked up after setState, because the name field belongs to the look just chosen, and a look
    // may lack it.
    if (const auto name = content->view()->find<Sprite>("txtName"))
        ExtendedTextField::setLiteralTextToSprite(*name, id);
}

void VeskaEarnMoreBtnGame::onClick()
{
    openLink(m_game.refUrl());
}

} // namespace glisk
