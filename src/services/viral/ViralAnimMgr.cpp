/*
 * Steps through the clips with m_next as the index of the one to play next. The end event of a
 * clip calls nextAnim() again, which takes the old clip down and puts up the next until the list
 * runs out.
 */
#include "services/viral/ViralAnimMgr.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/InputEvents.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/viral/ViralAnimStart.hpp"
#include "services/viral/events/ViralEvent.hpp"

namespace glisk {
namespace {

Listener askFullScreen()
{
    return {&VeskaLoader::getInstance(), &VeskaLoader::changeStageDisplayState};
}

} // namespace

ViralAnimMgr& ViralAnimMgr::getInstance()
{
    return runtime().state<ViralAnimMgr>();
}

void ViralAnimMgr::init(std::vector<Ref<ViralAnimStart>> clips, Stage& stage, bool mobileWeb)
{
    m_clips = std::move(clips);
    m_stage = &stage;
    m_mobileWeb = mobileWeb;
}

void ViralAnimMgr::startAllAnim()
{
    m_next = 0;
    nextAnim();
}

void ViralAnimMgr::nextAnim()
{
    // The end is tested before the removal, which is why the last clip stays up. An empty list
    // sends the finish event inside startAllAnim().
    if (m_next >= m_clips.size()) {
        dispatchEvent(ViralEvent(ViralEvent::ALL_ANIM_FINISH));
        return;
    }
    if (m_next > 0)
        removeCurAnim();
    // The index moves on before start(), because a clip may end inside that call and enter
    // nextAnim() again. The local reference keeps this clip alive once m_current names another.
    const auto clip = m_current = m_clips[m_next++];
    clip->addEventListener(ViralEvent::BRAND_ANIM_END, {this, &ViralAnimMgr::nextAnim});
    if (m_mobileWeb) {
        clip->setButtonMode(true);
        clip->addEventListener(MouseEvent::CLICK, askFullScreen());
    }
    m_stage->addChild(clip);
    clip->start();
}

// m_current is kept, so getCurAnim() still gives the clip after it has left the stage.
void ViralAnimMgr::removeCurAnim()
{
    if (!m_current)
        return;
    m_current->removeEventListener(ViralEvent::BRAND_ANIM_END, {this, &ViralAnimMgr::nextAnim});
    m_current->removeEventListener(MouseEvent::CLICK, askFullScreen());
    m_current->removeFromParent();
}

} // namespace glisk
