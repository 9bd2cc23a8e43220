/*
 * Passes score saving, post-run requests and connection results to objects held by the runtime,
 * which do the work and keep the state. The loader supplies the methods that callers and event
 * listeners use, and adds only the end-of-game sequence itself.
 */
#include "runtime/Runtime.hpp"
#include "services/veska/VeskaConnectFlow.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaPostGameDialog.hpp"
#include "services/veska/VeskaPostRun.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/VeskaScoreSaving.hpp"
#include "services/veska/achievements/MetasMgr.hpp"
#include "services/viral/FacebookMgrEvent.hpp"

namespace glisk {
namespace {

VeskaPostRun& postRun()
{
    return runtime().state<VeskaPostRun>();
}

} // namespace

void VeskaLoader::saveScore(const Ref<AScore>& score)
{
    runtime().state<VeskaScoreSaving>().saveScore(score);
}

void VeskaLoader::gameEnded()
{
    // Needs the manager made in initialize(). It hears of the end of the game in both editions,
    // and before the dialog is opened, whereas the dialog belongs to the browser edition alone.
    metasMgr->gameEnded();
    if (isFBApp())
        showPostGameDialog();
}

void VeskaLoader::getScores()
{
    postRun().getScores();
}

void VeskaLoader::getAchievements()
{
    postRun().getAchievements();
}

void VeskaLoader::getScoresAndAchievements()
{
    postRun().getScoresAndAchievements();
}

void VeskaLoader::affScores(const Event*)
{
    postRun().affScores();
}

VeskaConnectFlow& VeskaLoader::connectFlow()
{
    return runtime().state<VeskaConnectFlow>();
}

void VeskaLoader::loginFBConnect(bool userAction)
{
    connectFlow().login(userAction);
}

void VeskaLoader::cancelFBConnect(const Event*)
{
    connectFlow().cancel();
}

void VeskaLoader::errorFBConnect(const Event* event)
{
    // The cast gives null for an event of another type, and for a null event, so fail() has to
    // accept a null pointer.
    connectFlow().fail(dynamic_cast<const FacebookMgrEvent*>(event));
}

void VeskaLoader::onConnectUpdateSavedDatas()
{
    connectFlow().updateSavedDatas();
}

void VeskaLoader::onFacebookGetLikes(const Value& results, const std::string& failure)
{
    connectFlow().onLikes(results, failure);
}

Ref<VeskaProfile> VeskaLoader::newProfile()
{
    return make<VeskaProfile>();
}

} // namespace glisk
