/*
 * Places a backdrop holder and then a pop-up queue on the stage, so that the pop-ups draw above
 * the picture the holder gets while the layer is modal.
 */
#include "services/veska/VeskaModalLayer.hpp"

#include "runtime/display/Bitmap.hpp"
#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void VeskaModalLayer::construct()
{
    m_holder = make<Sprite>();
    m_holder->setName(m_name + "Backdrop");
    m_stage.addChild(m_holder);

    m_popUps = make<PopUpMgrNx>();
    m_popUps->setName(m_name);
    m_stage.addChild(m_popUps);
}

void VeskaModalLayer::setModal(bool on)
{
    // exchange() stores the new state and yields the old one, so a repeated call leaves before the
    // picture is touched.
    if (std::exchange(m_isModal, on) == on)
        return;
    m_holder->setMouseChildren(!on);
    if (!on)
        m_holder->removeChildren();
    else if (m_holder->numChildren() == 0)
        m_holder->addChild(VeskaLoader::getInstance().getModalBitmap());
}

} // namespace glisk
