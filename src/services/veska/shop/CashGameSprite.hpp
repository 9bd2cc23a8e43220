#pragma once

#include "runtime/display/Child.hpp"

namespace glisk {

class LoadingCart;

/// The cash icon that the setting "pathCashIco" names. It stays empty when that cannot be loaded.
class CashGameSprite : public Sprite
{
public:
    Child<Sprite> container_bmp{this, "container_bmp"};

protected:
    void construct() override;

private:
    void load();
    void onReady();
    void forgetCart();

    Ref<LoadingCart> m_cart;
};

} // namespace glisk
