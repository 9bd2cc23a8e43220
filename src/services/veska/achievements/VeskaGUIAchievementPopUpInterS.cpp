/*
 * Shows a medal's toast beside a given corner, slides it in and out on one timeline, then closes
 * it. The reward is paid from that timeline, at the moment the toast starts to move.
 */
#include "services/veska/achievements/VeskaGUIAchievementPopUpInterS.hpp"

#include "framework/text/ExtendedTextField.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/time/Tween.hpp"
#include "runtime/time/TweenTimeline.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/achievements/VeskaAchievement.hpp"

namespace glisk {
namespace {

constexpr double OFFSET_X = 20;
constexpr double OFFSET_Y = 20;
/// How far inside the edge it comes to rest, in its own widths.
constexpr double REACH = 1.25;
/// Each of the four phases: waiting, sliding in, resting and sliding out.
constexpr double PHASE_SECONDS = 1;

} // namespace

void VeskaGUIAchievementPopUpInterS::construct()
{
    PopUpContentInterS::construct();
    // Stays hidden until initialize has given it a place.
    setVisible(false);
}

void VeskaGUIAchievementPopUpInterS::initialize(const VeskaAchievement& achievement)
{
    setVisible(true);
    // The position is set in the parent's coordinates, so the corner is converted to them first.
    const Point corner = parent()->globalToLocal(VeskaLoader::getInstance().getPosAchievementPopUp());
    // Starts to the right of the corner. With the corner at 800, 600 and a size of 200 by 80, it
    // waits at 820, 500 and comes to rest at x = 800 - 1.25 * 200 = 550.
    setPosition({corner.x + OFFSET_X, corner.y - height() - OFFSET_Y});

    m_reward = achievement.zots();
    mcPic->removeChildren();
    if (const auto picture = achievement.getPicture())
        mcPic->addChild(picture);
    ExtendedTextField::setTextToSprite(*txtTitle, achievement.title());
    slide(corner.x - REACH * width());
}

void VeskaGUIAchievementPopUpInterS::slide(double shownX)
{
    const auto slideTo = [this](double target, Ease curve) {
        auto tween = make<Tween>(PHASE_SECONDS, curve);
        tween->to(*this, Property::X, target);
        return tween;
    };
    m_timeline = make<TweenTimeline>();
    m_timeline->appendCallback(guarded(this, &VeskaGUIAchievementPopUpInterS::onSlideIn), PHASE_SECONDS);
    m_timeline->append(slideTo(shownX, Ease::ElasticOut));
    // x() is read now, before anything moves, so the toast slides back to where it started.
    m_timeline->append(slideTo(x(), Ease::ElasticInOut), PHASE_SECONDS);
    m_timeline->onComplete(guarded(this, [this] { close(); }));
    m_timeline->play();
}

void VeskaGUIAchievementPopUpInterS::onSlideIn()
{
    VeskaLoader::getInstance().zotsOperation(m_reward);
    VeskaLoader::getInstance().playAchievementSound();
}

void VeskaGUIAchievementPopUpInterS::destroyState()
{
    // The member is emptied before the kill, so a nested call finds nothing left to stop. Ending
    // before the slide-in also means that onSlideIn pays no reward.
    if (const auto timeline = std::exchange(m_timeline, nullptr))
        timeline->kill();
    PopUpContentInterS::destroyState();
}

} // namespace glisk
