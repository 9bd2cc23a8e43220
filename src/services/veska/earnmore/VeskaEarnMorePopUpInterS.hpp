#pragma once

#include "framework/gui/PopUpContentInterS.hpp"
#include "runtime/text/TextField.hpp"
#include "services/veska/earnmore/VeskaEarnMoreBtnCode.hpp"
#include "services/veska/earnmore/VeskaUnselectHitZone.hpp"

namespace glisk {

/// The offer wall, the fan page, the entry of a gain code, and the games `btnGame0`... of the setting
/// "othersGames", a JSON map from id to address.
class VeskaEarnMorePopUpInterS : public PopUpContentInterS
{
public:
    static constexpr int MAX_CODE_LENGTH = 20;
    static constexpr std::size_t MAX_GAMES = 2;

    void initialize(const Value& datas = {}) override;
    /// Asks the host page, which closes the section by giving the focus back.
    void close(const Event* event = nullptr) override;
    void destroyState() override;

    Child<UIButton> btnFanPage{this, "btnFanPage"};
    Child<UIButton> btnOffer{this, "btnOffer"};
    Child<TextField> txtCode{this, "txtCode"};
    Child<VeskaEarnMoreBtnCode> btnCode{this, "btnCode"};
    Child<VeskaUnselectHitZone> mcArea{this, "mcArea"};
    /// The row of game buttons, and what takes its place when there is no game.
    Child<Sprite> mcGames{this, "mcGames"};
    Child<DisplayObject> mcNoGames{this, "mcNoGames"};
    /// Stands over the field while no code is being typed.
    Child<DisplayObject> txtPrompt{this, "txtPrompt"};

private:
    void initGames();
    void initCodeEntry();
    void startEditing();
    void onCodeChanged();
    void onKey(const KeyboardEvent& event);
    void onFocusOut();
    void submit();
    void endEditing();

    bool m_editing = false;
};

} // namespace glisk
