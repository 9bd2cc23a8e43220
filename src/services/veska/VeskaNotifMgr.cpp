/*
 * Shows queued wins one after another, each as a sprite created from the library symbol of its
 * type. Wins enter through addNotif(), and launch() starts the queue if nothing is on screen. The
 * notification calls endCurrent() when it is done, which brings in the next one. m_current is both
 * the sprite on screen and the sign that the layer is busy.
 */
#include "services/veska/VeskaNotifMgr.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaWinNotif.hpp"

namespace glisk {

namespace {

constexpr std::pair<std::string_view, std::string_view> SYMBOLS[] = {
    {VeskaWinDatas::TYPE_ZOTS, "net.tarvik.veska.WinZots"},
    {VeskaWinDatas::TYPE_CASH, "net.tarvik.veska.WinCash"},
    {VeskaWinDatas::TYPE_XP_POINTS, "net.tarvik.veska.WinXPPoints"},
    {VeskaWinDatas::TYPE_XP_LEVEL, "net.tarvik.veska.WinXPLevel"},
    {VeskaWinDatas::TYPE_ENERGY, "net.tarvik.veska.WinEnergy"},
    {VeskaWinDatas::TYPE_GENERIC, "net.tarvik.veska.WinGeneric"}};

} // namespace

void VeskaNotifMgr::initialize()
{
    m_queue.clear();
    // A win can drop over the dots of a run.
    setPointerInput(false);
}

void VeskaNotifMgr::addNotif(VeskaWinDatas win, bool start)
{
    m_queue.push_back(std::move(win));
    if (start)
        launch();
}

void VeskaNotifMgr::launch()
{
    if (!m_current)
        next();
}

void VeskaNotifMgr::next()
{
    // A win without a symbol gives null and is dropped; the loop then tries the following one, so
    // it cannot hold up the queue.
    while (!m_current && !m_queue.empty()) {
        // A copy, because pop_front() destroys the element.
        const VeskaWinDatas win = m_queue.front();
        m_queue.pop_front();
        m_current = getWinNotifSpr(win);
        if (m_current) {
            addChild(m_current);
            m_current->initialize(*this, win);
        }
    }
}

void VeskaNotifMgr::endCurrent()
{
    // m_current is emptied first, as next() starts nothing while it is set.
    if (const auto ended = std::exchange(m_current, nullptr)) {
        ended->destroy();
        removeChild(*ended);
    }
    next();
}

Ref<VeskaWinNotif> VeskaNotifMgr::getWinNotifSpr(const VeskaWinDatas& win) const
{
    for (const auto& [type, symbol] : SYMBOLS)
        if (win.type() == type)
            return runtime().classes().create<VeskaWinNotif>(symbol);
    Log::error("There is no notification for a win of type \"{}\"", win.type());
    return nullptr;
}

} // namespace glisk
