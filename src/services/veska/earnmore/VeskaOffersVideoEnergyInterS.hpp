#pragma once

#include "framework/gui/PopUpContentInterS.hpp"
#include "framework/gui/UIButton.hpp"

namespace glisk {

/// The view of the video offer. Its `mcItem` shows the reward as the art draws it.
class VeskaOffersVideoEnergyInterS : public PopUpContentInterS
{
public:
    void initialize(const Value& datas = {}) override;

    Child<UIButton> btnWatch{this, "btnWatch"};

private:
    void onWatch();
};

} // namespace glisk
