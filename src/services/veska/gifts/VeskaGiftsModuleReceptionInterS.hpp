#pragma once

#include "framework/gui/PopUpContentInterS.hpp"
#include "services/veska/gifts/VeskaGiftsMgrDatas.hpp"

namespace glisk {

class FacebookMgrEvent;

/// Waits for the sender's name and picture, and then shows the look "ready" of `content`.
class VeskaGiftsModuleReceptionInterS : public PopUpContentInterS
{
public:
    using PopUpContentInterS::initialize;
    void initialize(VeskaGiftsMgrDatas gift);
    /// Goes on to the next gift.
    void close(const Event* event = nullptr) override;
    void destroyState() override;

    Child<UIStateContener> content{this, "content"};

private:
    void onPictureReady(const FacebookMgrEvent& event);
    void stopWaiting();
    void giveBack();
    void dismiss();

    VeskaGiftsMgrDatas m_gift;
};

} // namespace glisk
