#pragma once

#include "framework/event/Subscriptions.hpp"
#include "framework/gui/PopUpContentInterS.hpp"
#include "services/veska/mobile/VeskaMessageFBMobileData.hpp"

namespace glisk {

class VeskaLoaderEvent;

/// The connect pop-up's question, wait and error, each a look of `content`.
class VeskaMessageFBMobileInterS : public PopUpContentInterS
{
public:
    static constexpr std::string_view STATE_CONNECTION = "connection";
    static constexpr std::string_view STATE_PROCESSING = "processing";
    static constexpr std::string_view STATE_ERROR = "error";

    using PopUpContentInterS::initialize;
    void initialize(VeskaMessageFBMobileData datas);
    /// With an event, it also stops following a connect that is under way.
    void initializeStateConnection(const Event* event = nullptr);
    void destroy() override;

    Child<UIStateContener> content{this, "content"};

private:
    void onConnectClick() { connect(true); }
    void connect(bool userAction);
    void onConnectFailed(const VeskaLoaderEvent& event);
    void giveUp();
    /// Shows a look that has a message and a close button, and gives the message's holder.
    Ref<Sprite> showMessageLook(std::string_view state);

    VeskaMessageFBMobileData m_datas;
    Subscriptions m_connectListeners;
};

} // namespace glisk
