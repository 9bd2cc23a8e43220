#pragma once

#include "framework/gui/UIButton.hpp"
#include "services/veska/shop/VeskaShopModuleItemLabel.hpp"

namespace glisk {

class FacebookGraphUser;
struct VeskaGiftsMgrDatas;

/// Who has sent what.
class VeskaGiftsModuleReceptionInterSLabelReady : public Sprite
{
public:
    /// An article that the catalogue lacks is shown as the parcel `mcUnknown`.
    void initialize(const VeskaGiftsMgrDatas& gift, const FacebookGraphUser& sender);

    /// Its looks are "picture", whose `mcSize` gives the picture's room, and "normal" for no picture.
    Child<UIStateContener> mcPicture{this, "mcPicture"};
    Child<Sprite> txtPseudo{this, "txtPseudo"};
    Child<VeskaShopModuleItemLabel> mcItem{this, "mcItem"};
    Child<DisplayObject> mcUnknown{this, "mcUnknown"};
    Child<UIButton> btnGiveBack{this, "btnGiveBack"};
    Child<UIButton> btnClose{this, "btnClose"};

private:
    void showPicture(const std::string& address);
};

} // namespace glisk
