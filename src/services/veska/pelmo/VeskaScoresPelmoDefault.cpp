/*
 * Records the newest friends board for getInstance(), and starts its view and logs the opening
 * once the pop-up is ready.
 */
#include "services/veska/pelmo/VeskaScoresPelmoDefault.hpp"

#include "framework/gui/UIInteractiveState.hpp"
#include "framework/system/FlurryFacade.hpp"
#include "runtime/Runtime.hpp"

namespace glisk {
namespace {

struct LatestBoard
{
    // Weak, so that this record does not keep a closed board alive.
    Weak<VeskaScoresPelmoDefault> board;
};

} // namespace

Ref<VeskaScoresPelmoDefault> VeskaScoresPelmoDefault::getInstance()
{
    return runtime().state<LatestBoard>().board.lock();
}

void VeskaScoresPelmoDefault::construct()
{
    VeskaScoresPelmo::construct();
    // A later board replaces an earlier one here, even if that still exists.
    runtime().state<LatestBoard>().board = ref(this);
}

void VeskaScoresPelmoDefault::ready(const Event* event)
{
    VeskaScoresPelmo::ready(event);
    view<UIInteractiveState>()->initialize();
    FlurryFacade::log(FlurryType::LOG_EVENT, FlurryTag::SCORE);
}

} // namespace glisk
