#pragma once

#include "framework/gui/UIButton.hpp"

namespace glisk {

/// A button whose looks each show a price in `txtPrice`. It is hidden while there is none.
class VeskaShopModuleButtonPrice : public UIButton
{
public:
    void initialize(const Value& price = {}) override;

protected:
    void onChangeState() override;

private:
    int m_price = 0;
};

} // namespace glisk
