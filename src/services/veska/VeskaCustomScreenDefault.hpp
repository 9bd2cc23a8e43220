#pragma once

#include "framework/gui/PopUpContentInterS.hpp"
#include "framework/gui/PopUpContentNx.hpp"

namespace glisk {

/// Offers the web page of the game's complete version.
class VeskaCustomScreenDefault : public PopUpContentNx
{
public:
    void ready(const Event* event = nullptr) override;
};

class VeskaCustomScreenDefaultInterS : public PopUpContentInterS
{
public:
    void exit(const Event* event = nullptr) { close(event); }
    /// Opens the page and closes the prompt.
    void onFbClick(const Event* event = nullptr);

    Child<UIButton> exit_btn{this, "exit_btn"};
    Child<UIButton> fb_btn{this, "fb_btn"};
    Child<MovieClip> load_mc{this, "load_mc"};

protected:
    void affectPopUpBehaviours() override;
};

/// The same prompt, whose showing counts as an advertisement.
class VeskaDefaultScreenDefault : public VeskaCustomScreenDefault
{};

class VeskaDefaultScreenDefaultInterS : public VeskaCustomScreenDefaultInterS
{
public:
    void initialize(const Value& datas = {}) override;
};

} // namespace glisk
