/*
 * Shows one win as a clip that drops in, plays the achievement sound and refreshes the matching
 * display. initialize places the clip above its anchor and calls onInitialized, which launches at
 * once unless a subclass overrides it to launch later. When the motion completes, the queue is
 * told through endCurrent.
 */
#include "services/veska/VeskaWinNotif.hpp"

#include "framework/text/ExtendedTextField.hpp"
#include "runtime/time/Tween.hpp"
#include "runtime/time/TweenTimeline.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaNotifMgr.hpp"

namespace glisk {

namespace {

constexpr double MOVE_SECONDS = 1;
constexpr double STAY_SECONDS = 1;
/// Of its own height, below the top edge.
constexpr double DROP = 0.75;

} // namespace

void VeskaWinNotif::initialize(VeskaNotifMgr& queue, const VeskaWinDatas& win)
{
    m_queue = ref(&queue);
    // Copied because announce needs the type, and a subclass may launch after initialize has
    // returned.
    m_type = win.type();
    const Point anchor = queue.globalToLocal(VeskaLoader::getInstance().getPosWinNotif());
    m_anchorY = anchor.y;
    setPosition({anchor.x, anchor.y - OFFSET_Y});
    if (txtValue)
        ExtendedTextField::setTextToSprite(*txtValue, Value("+" + std::to_string(win.value())));
    onInitialized();
}

void VeskaWinNotif::launch()
{
    const auto down = make<Tween>(MOVE_SECONDS, Ease::ElasticOut);
    // With the anchor at 0 and a height of 80, the clip goes from -50 to 60 and back. The height
    // is read here, so content that changes it must be in place before launch.
    down->to(*this, Property::Y, m_anchorY + DROP * height());
    const auto up = make<Tween>(MOVE_SECONDS, Ease::ElasticInOut);
    up->to(*this, Property::Y, m_anchorY - OFFSET_Y);

    m_motion = make<TweenTimeline>();
    m_motion->append(down);
    m_motion->append(up, STAY_SECONDS);
    // The queue is held weakly, so a motion that outlives it ends without a call.
    m_motion->onComplete([queue = m_queue] {
        if (const auto alive = queue.lock())
            alive->endCurrent();
    });
    m_motion->play();
    announce();
}

void VeskaWinNotif::announce() const
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    veska.playAchievementSound();
    if (m_type == VeskaWinDatas::TYPE_ZOTS)
        veska.refreshZots();
    else if (m_type == VeskaWinDatas::TYPE_CASH)
        veska.refreshCash();
    else if (m_type == VeskaWinDatas::TYPE_ENERGY)
        veska.updateDisplayedEnergy();
    else if (m_type == VeskaWinDatas::TYPE_XP_POINTS || m_type == VeskaWinDatas::TYPE_XP_LEVEL)
        veska.updateXP();
}

void VeskaWinNotif::destroy()
{
    if (m_motion)
        std::exchange(m_motion, nullptr)->kill();
    m_queue.reset();
}

} // namespace glisk
