#pragma once

#include "framework/gui/PopUpContentInterS.hpp"
#include "framework/gui/PopUpContentNx.hpp"

namespace glisk {

/// Explains the helmet. It places itself on the game's centre.
class HelpHelmetPopUp : public PopUpContentNx
{
public:
    void ready(const Event* event = nullptr) override;

protected:
    void construct() override;
};

/// Either of its buttons closes it.
class HelpHelmetPopUpInterS : public PopUpContentInterS
{
public:
    void initialize(const Value& datas = {}) override;
    void destroy() override;

private:
    Child<UIButton> activ_btn{this, "activ_btn"};
    Child<UIButton> exit_btn{this, "exit_btn"};
};

} // namespace glisk
