#pragma once

#include "framework/gui/PopUpMgrNx.hpp"

namespace glisk {

/// A queue of pop-ups over a holder that, under modal ones, shows a frozen picture of the stage and keeps
/// the pointer from all below it. The facade hears the queue's MODAL_ON and MODAL_OFF and turns it on and
/// off.
class VeskaModalLayer : public Object
{
public:
    /// Goes on top of what the stage holds.
    VeskaModalLayer(Sprite& stage, std::string name) : m_stage(stage), m_name(std::move(name)) {}

    PopUpMgrNx& popUps() const { return *m_popUps; }
    Sprite& pictureHolder() const { return *m_holder; }

    /// The picture is taken when it turns on, and is not refreshed. Turning it on or off again changes
    /// nothing.
    void setModal(bool on);

protected:
    void construct() override;

private:
    Sprite& m_stage;
    std::string m_name;
    Ref<Sprite> m_holder;
    Ref<PopUpMgrNx> m_popUps;
    bool m_isModal = false;
};

} // namespace glisk
