/*
 * Wires up the links to the fan page and the offers, the buttons of other games read from the
 * settings, and the entry of a gain code. Code entry turns on m_editing: focus on the field sets
 * it, typing enables the button, and the button or Enter submits. Submitting, a click on the area
 * around it or a loss of focus ends the editing, which empties the field and brings the prompt
 * back.
 */
#include "services/veska/earnmore/VeskaEarnMorePopUpInterS.hpp"

#include "framework/system/Config.hpp"
#include "framework/utils/GUIUtils.hpp"
#include "framework/utils/JSONFacade.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/outside/HostPage.hpp"
#include "runtime/outside/Links.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/earnmore/VeskaEarnMoreBtnGame.hpp"

#include <fmt/core.h>

namespace glisk {

namespace {

std::vector<VeskaEarnMoreBtnGameDatas> otherGames()
{
    const std::string setting = Config::get("othersGames").toString();
    if (setting.empty())
        return {};
    std::vector<VeskaEarnMoreBtnGameDatas> games;
    try {
        const Value decoded = JSONFacade::decode(setting);
        for (const auto& [id, url] : decoded.entries()) {
            // An entry with an empty id, or with a value that is not text, is skipped without a
            // warning.
            if (!id.empty() && url.isText())
                games.push_back({id, url.toString()});
        }
    } catch (const Error& error) {
        Log::warning("The setting \"othersGames\" is not JSON: {}", error.what());
    }
    return games;
}

} // namespace

void VeskaEarnMorePopUpInterS::initialize(const Value& datas)
{
    PopUpContentInterS::initialize(datas);
    initGames();
    btnFanPage->addEventListener(MouseEvent::CLICK,
                                 {this, [] { openLink(Config::get("likeGameUrl").toString()); }});
    btnOffer->addEventListener(MouseEvent::CLICK, {this, [] { VeskaLoader::getInstance().openOffers(); }});
    initCodeEntry();
}

void VeskaEarnMorePopUpInterS::close(const Event*)
{
    callHostPage("closeEarnMore");
}

void VeskaEarnMorePopUpInterS::destroyState()
{
    // Cleared before the teardown, so that a focus loss during it finds no editing to end.
    m_editing = false;
    PopUpContentInterS::destroyState();
}

void VeskaEarnMorePopUpInterS::initGames()
{
    const auto games = otherGames();
    mcGames->setVisible(!games.empty());
    mcNoGames->setVisible(games.empty());
    // Runs over the buttons, not the games: with one game btnGame1 is disabled, and a third game
    // would be ignored.
    for (std::size_t i = 0; i < MAX_GAMES; ++i) {
        const auto button = mcGames->get<VeskaEarnMoreBtnGame>(fmt::format("btnGame{}", i));
        if (i < games.size())
            button->initialize(games[i]);
        else
            button->askDisable();
    }
}

void VeskaEarnMorePopUpInterS::initCodeEntry()
{
    using Self = VeskaEarnMorePopUpInterS;
    btnCode->askDisable();
    btnCode->addEventListener(MouseEvent::CLICK, {this, &Self::submit});
    mcArea->addEventListener(MouseEvent::CLICK, {this, &Self::endEditing});
    txtCode->setMaxChars(MAX_CODE_LENGTH);
    txtCode->addEventListener(Event::FOCUS_IN, {this, &Self::startEditing});
    txtCode->addEventListener(Event::CHANGE, {this, &Self::onCodeChanged});
    txtCode->addEventListener(KeyboardEvent::KEY_DOWN, {this, &Self::onKey});
    txtCode->addEventListener(Event::FOCUS_OUT, {this, &Self::onFocusOut});
}

void VeskaEarnMorePopUpInterS::startEditing()
{
    m_editing = true;
    txtPrompt->setVisible(false);
}

void VeskaEarnMorePopUpInterS::onCodeChanged()
{
    GUIUtils::setButtonEnabled(*btnCode, !txtCode->text().empty());
}

void VeskaEarnMorePopUpInterS::onKey(const KeyboardEvent& event)
{
    if (event.keyCode == KeyboardEvent::ENTER)
        submit();
}

void VeskaEarnMorePopUpInterS::onFocusOut()
{
    // Pressing btnCode moves the focus there before its click arrives. Ending the editing at that
    // moment would empty the text that submit is about to read.
    if (m_editing && stage()->focus() != btnCode.get())
        endEditing();
}

void VeskaEarnMorePopUpInterS::submit()
{
    // The code has to be read before endEditing clears the field.
    VeskaLoader::getInstance().askCode(txtCode->text());
    endEditing();
}

void VeskaEarnMorePopUpInterS::endEditing()
{
    // The flag is cleared up front because dropping the focus below can raise FOCUS_OUT, and
    // onFocusOut must then not end the editing a second time.
    if (!std::exchange(m_editing, false))
        return;
    btnCode->askDisable();
    stage()->setFocus(nullptr);
    txtCode->setText("");
    txtPrompt->setVisible(true);
}

} // namespace glisk
