#include "services/veska/VeskaSections.hpp"

#include "runtime/outside/HostPage.hpp"
#include "services/veska/VeskaLayers.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaNotifMgr.hpp"
#include "services/veska/VeskaSectionModule.hpp"

#include <algorithm>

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

Ref<PopUpContentNx> VeskaSections::sectionModule() const
{
    return m_sections.empty() ? nullptr : m_sections.back().module;
}

void VeskaSections::open(const Kind& kind, const Factory& create)
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    if (std::ranges::count(m_sections, kind, &Section::kind) > 0)
        return;
    if (kind.isKnownToPage()) {
        veska.traceExt("VeskaLoader::openSection " + std::string(kind.page));
        veska.layers().removeFocusMessage();
        makeRoom();
    }
    // Made before the pause, so that a section that cannot be made leaves the game running.
    const Ref<PopUpContentNx> section = create();
    veska.trackPage(kind.page);
    if (kind != VIDEO_OFFER)
        send(VeskaLoaderEvent::GAME_PAUSE);

    // A second modal pop-up would take the covered one's backdrop with it when it closed.
    const bool modal = m_sections.empty();
    m_sections.push_back({section, kind});
    // After the layer's own listener, which would take away the backdrop of whatever comes next.
    constexpr int AFTER_THE_LAYER = -1;
    section->addEventListener(PopUpContentEvent::CLOSE, {this, &VeskaSections::onSectionClosed},
                              AFTER_THE_LAYER);
    veska.addVeskaPopUp(section, 1, true, modal);
    if (kind.isKnownToPage())
        callHostPage(std::string(kind.onOpen));
    if (kind == SHOP)
        m_shopSavedStateDatas.reset();
}

// Off the list while it is asked, so that its closing does not return to the game.
void VeskaSections::makeRoom()
{
    if (m_sections.empty())
        return;
    const Section other = m_sections.back();
    m_sections.pop_back();
    if (!askClose(other.module))
        m_sections.push_back(other);
}

void VeskaSections::onSectionClosed(const Event& event)
{
    forget(event.target());
}

void VeskaSections::forget(const EventDispatcher* closed)
{
    const auto section =
        std::ranges::find_if(m_sections, [&](const Section& each) { return each.module.get() == closed; });
    if (section == m_sections.end())
        return;
    const Kind kind = section->kind;
    m_sections.erase(section);
    if (kind.isKnownToPage())
        returnToGame(kind);
    else if (kind == VIDEO_OFFER)
        send(VeskaLoaderEvent::SHOP_UPDATE);
    else if (!holdsGame())
        send(VeskaLoaderEvent::GAME_CONTINUE);
}

bool VeskaSections::holdsGame() const
{
    return std::ranges::any_of(m_sections, [](const Section& each) { return each.kind != VIDEO_OFFER; });
}

void VeskaSections::openGame()
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    if (!veska.loaded)
        return;
    veska.layers().notifMgr().launch();
    veska.opened = true;

    const Ref<PopUpContentNx> section = sectionModule();
    if (!section)
        returnToGame({});
    else if (askClose(section))
        forget(section.get());
}

void VeskaSections::returnToGame(const Kind& closed)
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    veska.trackPage("/game");
    if (closed == SHOP)
        send(VeskaLoaderEvent::SHOP_UPDATE);
    if (closed.isKnownToPage())
        callHostPage(std::string(closed.onClose));
    // The page keeps track of one section only, and would no longer close one that was covered.
    for (const Section& covered : std::vector(m_sections)) {
        if (covered.kind.isKnownToPage())
            callHostPage(std::string(covered.kind.onOpen));
    }
    if (!holdsGame()) {
        send(VeskaLoaderEvent::GAME_CONTINUE, Value::map({{"askFocus", true}}));
        veska.lockBanner(false);
    }
    if (m_shopSavedStateDatas && closed.isKnownToPage())
        veska.openShop(*std::exchange(m_shopSavedStateDatas, std::nullopt));
}

void VeskaSections::closeGame()
{
    VeskaLoader::getInstance().opened = false;
    if (m_sections.empty())
        send(VeskaLoaderEvent::GAME_PAUSE);
}

} // namespace glisk
