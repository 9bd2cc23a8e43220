#include "services/veska/gifts/VeskaGiftsModule.hpp"

#include "runtime/time/Timer.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/gifts/VeskaGiftsModuleInterS.hpp"
#include "services/veska/gifts/VeskaGiftsModuleValidSend.hpp"

namespace glisk {

namespace {

/// A page may give the focus back as its dialog closes; the section must still be busy then, to stay open.
constexpr double CANCEL_DELAY_MS = 250;

} // namespace

void VeskaGiftsModule::ready(const Event* event)
{
    VeskaSection::ready(event);
    view<VeskaGiftsModuleInterS>()->initialize(m_datas);
}

void VeskaGiftsModule::destroy(const Event* event)
{
    if (m_cancelTimer)
        std::exchange(m_cancelTimer, nullptr)->stop();
    VeskaSection::destroy(event);
}

void VeskaGiftsModule::openSendGiftPopup()
{
    waitFor(VeskaLoader::getInstance().addPopUpValidGift());
}

void VeskaGiftsModule::onCancelGift()
{
    if (const auto popUp = dialog())
        m_cancelTimer = Timer::after(CANCEL_DELAY_MS, {popUp.get(), &PopUpContentNx::close});
}

void VeskaGiftsModule::onValidGift()
{
    if (const auto popUp = dialog<VeskaGiftsModuleValidSend>())
        popUp->valid();
}

void VeskaGiftsModule::onFailedGift()
{
    if (const auto popUp = dialog<VeskaGiftsModuleValidSend>())
        popUp->error();
}

} // namespace glisk
