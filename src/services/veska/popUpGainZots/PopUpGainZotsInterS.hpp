#pragma once

#include "framework/gui/PopUpContentInterS.hpp"
#include "services/veska/popUpGainZots/PopUpGainZots.hpp"

namespace glisk {

/// The view of a gain: a message, the amount and a way out.
class PopUpGainZotsInterS : public PopUpContentInterS
{
public:
    using PopUpContentInterS::initialize;
    virtual void initialize(const PopUpGainZots::Datas& datas);
    /// Closes the pop-up.
    void disable() { close(); }

    Child<Sprite> message_txt{this, "message_txt"};
    Child<Sprite> gainZots_txt{this, "gainZots_txt"};
    Child<UIButton> exit_btn{this, "exit_btn"};
};

} // namespace glisk
