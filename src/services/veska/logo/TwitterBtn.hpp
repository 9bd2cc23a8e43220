#pragma once

#include "framework/gui/UIButton.hpp"

namespace glisk {

/// Shares the game on Twitter.
class TwitterBtn : public UIButton
{
public:
    void removeListeners() override;

protected:
    void addListeners() override;
    virtual void onClick();
};

} // namespace glisk
