#pragma once

#include "framework/gui/UIButtonMobile.hpp"

namespace glisk {

/// Shares the game on Facebook.
class ShareBtn : public UIButtonMobile
{
public:
    void removeListeners() override;

protected:
    void addListeners() override;
    virtual void onClick();
};

} // namespace glisk
