#pragma once

#include "framework/gui/UIButton.hpp"
#include "services/veska/VeskaCashPack.hpp"

namespace glisk {

/// One cash pack and its price. Its child `mcPack` holds the art that only a line with a pack shows.
class VeskaShopCashLineArticle : public Sprite
{
public:
    /// A pack that has no price is shown as unavailable.
    void initialize(const VeskaCashPack& pack);

    Child<UIButton> btnBuy{this, "btnBuy"};
    Child<Sprite> txtPrice{this, "txtPrice"};
    Child<Sprite> txtTitle{this, "txtTitle"};
    Child<Sprite> txtDescript{this, "txtDescript"};
    Child<DisplayObject> mcPack{this, "mcPack"};

private:
    void onBuy();

    VeskaCashPack m_pack;
};

} // namespace glisk
