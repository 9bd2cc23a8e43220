/*
 * Moves the connect prompt between its question, wait and error looks. connect() follows the
 * loader's outcomes: completion and cancellation close the pop-up, while a failure leads to the
 * error look. Buttons are wired after each change of look, because they belong to the look that
 * has just been put up.
 */
#include "services/veska/mobile/VeskaMessageFBMobileInterS.hpp"

#include "framework/text/ExtendedTextField.hpp"
#include "services/veska/VeskaLoader.hpp"

namespace glisk {
namespace {

using Prompt = VeskaMessageFBMobileInterS;

} // namespace

void Prompt::initialize(VeskaMessageFBMobileData datas)
{
    m_datas = std::move(datas);
    PopUpContentInterS::initialize();
    if (m_datas.singleSignOn)
        connect(false);
    else
        initializeStateConnection();
}

void Prompt::initializeStateConnection(const Event* event)
{
    // A call without an event, as from setStateConnect(), leaves the listeners of a running
    // connect in place.
    if (event)
        m_connectListeners.clear();
    ExtendedTextField::setTextToSprite(*showMessageLook(STATE_CONNECTION), m_datas.message);
    content->view()->get("btnConnect")->addEventListener(MouseEvent::CLICK, {this, &Prompt::onConnectClick});
}

void Prompt::connect(bool userAction)
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    m_connectListeners.add(veska, VeskaLoaderEvent::FB_CONNECT_COMPLETE, {this, &Prompt::close});
    m_connectListeners.add(veska, VeskaLoaderEvent::FB_CONNECT_CANCELED, {this, &Prompt::close});
    m_connectListeners.add(veska, VeskaLoaderEvent::FB_CONNECT_FAILED, {this, &Prompt::onConnectFailed});
    // The listeners and this look come before the login, so that an outcome reported during the
    // call is handled and its look is not replaced by the wait.
    content->setState(STATE_PROCESSING);
    veska.loginFBConnect(userAction);
}

// The message may be the network's own.
void Prompt::onConnectFailed(const VeskaLoaderEvent& event)
{
    m_connectListeners.clear();
    // Set literally, so that text tags in a foreign message are not interpreted, unlike in the
    // question's text.
    ExtendedTextField::setLiteralTextToSprite(*showMessageLook(STATE_ERROR), event.datas().toString());
}

Ref<Sprite> Prompt::showMessageLook(std::string_view state)
{
    content->setState(state);
    content->view()->get("exit_btn")->addEventListener(MouseEvent::CLICK, {this, &Prompt::giveUp});
    return content->view()->get<Sprite>("message_txt");
}

void Prompt::giveUp()
{
    // The button serves the question and the error alike, so the cancellation may come when no
    // login is running.
    close();
    VeskaLoader::getInstance().cancelFBConnect();
}

void Prompt::destroy()
{
    m_connectListeners.clear();
    PopUpContentInterS::destroy();
}

} // namespace glisk
