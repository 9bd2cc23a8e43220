#pragma once

#include "framework/gui/UIButton.hpp"
#include "services/veska/earnmore/VeskaEarnMoreBtnGameDatas.hpp"

namespace glisk {

/// A link to another game. Each of its looks has a state container `content`, with a look for each game that
/// has art of its own and a look "other", whose `txtName` shows the id of any other.
class VeskaEarnMoreBtnGame : public UIButton
{
public:
    using UIButton::initialize;
    void initialize(VeskaEarnMoreBtnGameDatas game);

protected:
    void onChangeState() override;

private:
    void onClick();

    VeskaEarnMoreBtnGameDatas m_game;
};

} // namespace glisk
