#include "services/veska/shop/VeskaSection.hpp"

#include "services/veska/VeskaLoader.hpp"

namespace glisk {

bool VeskaSection::askClose()
{
    if (m_dialog)
        return false;
    close();
    return true;
}

void VeskaSection::waitFor(const Ref<PopUpContentNx>& dialog)
{
    VeskaLoader::getInstance().lockBanner(true);
    m_dialog = dialog;
    m_dialog->addEventListener(PopUpContentEvent::CLOSE, {this, &VeskaSection::onDialogClosed});
    setEnabled(false);
}

void VeskaSection::onDialogClosed()
{
    VeskaLoader::getInstance().lockBanner(false);
    if (const auto closed = std::exchange(m_dialog, nullptr))
        closed->removeEventListener(PopUpContentEvent::CLOSE, {this, &VeskaSection::onDialogClosed});
    setEnabled(true);
}

} // namespace glisk
