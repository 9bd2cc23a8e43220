#include "services/veska/VeskaSections.hpp"

#include "runtime/outside/HostPage.hpp"
#include "services/veska/VeskaLayers.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaNotifMgr.hpp"
#include "services/veska/VeskaSectionModule.hpp"

namespace glisk {

namespace {

void send(EventType type, Value datas = {})
{
    VeskaLoader::getInstance().dispatchEvent(VeskaLoaderEvent(type, std::move(datas)));
}

bool askClose(const Ref<PopUpContentNx>& section)
{
    return dynamic_cast<VeskaSectionModule&>(*section).askClose();
}

} // namespace

void VeskaSections::open(const Kind& kind, const Factory& create)
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    if (m_sectionModule && m_kind == kind)
        return;
    const bool knownToPage = !kind.onOpen.empty();
    if (knownToPage) {
        veska.traceExt("VeskaLoader::openSection " + std::string(kind.page));
        veska.layers().removeFocusMessage();
        if (const auto other = std::exchange(m_sectionModule, nullptr))
            askClose(other);
    }

    // Made before the pause, so that a section that cannot be made leaves the game running.
    const Ref<PopUpContentNx> section = create();
    veska.trackPage(kind.page);
    if (kind != VIDEO_OFFER)
        send(VeskaLoaderEvent::GAME_PAUSE);
    m_sectionModule = section;
    m_kind = kind;
    // After the layer's own listener, which would take away the backdrop of whatever comes next.
    constexpr int AFTER_THE_LAYER = -1;
    section->addEventListener(PopUpContentEvent::CLOSE, {this, &VeskaSections::onSectionClosed},
                              AFTER_THE_LAYER);
    veska.addVeskaPopUp(section, 1, true, true);
    if (knownToPage)
        callHostPage(std::string(kind.onOpen));
    if (kind == SHOP)
        m_reopenShop = nullptr;
}

void VeskaSections::onSectionClosed(const Event& event)
{
    // One that was replaced, or that the page closed, is forgotten already.
    if (event.target() != m_sectionModule.get())
        return;
    m_sectionModule = nullptr;
    if (m_kind == SLOT_MACHINE)
        send(VeskaLoaderEvent::GAME_CONTINUE);
    else if (m_kind == VIDEO_OFFER)
        send(VeskaLoaderEvent::SHOP_UPDATE);
    else
        returnToGame(Kind(m_kind));
}

void VeskaSections::openGame()
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    if (!veska.loaded)
        return;
    veska.layers().notifMgr().launch();
    veska.opened = true;

    const Ref<PopUpContentNx> section = m_sectionModule;
    if (!section)
        return returnToGame({});
    // A section without a closing transition has gone through onSectionClosed() by the time it answers.
    if (askClose(section) && m_sectionModule == section) {
        m_sectionModule = nullptr;
        returnToGame(Kind(m_kind));
    }
}

void VeskaSections::returnToGame(const Kind& closed)
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    veska.trackPage("/game");
    if (closed == SHOP)
        send(VeskaLoaderEvent::SHOP_UPDATE);
    if (!closed.onClose.empty())
        callHostPage(std::string(closed.onClose));
    send(VeskaLoaderEvent::GAME_CONTINUE, Value::map({{"askFocus", true}}));
    veska.lockBanner(false);
    if (m_reopenShop && !closed.page.empty())
        std::exchange(m_reopenShop, nullptr)();
}

void VeskaSections::closeGame()
{
    VeskaLoader::getInstance().opened = false;
    if (!m_sectionModule)
        send(VeskaLoaderEvent::GAME_PAUSE);
}

} // namespace glisk
