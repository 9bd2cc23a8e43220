#include "framework/gui/GUIDispatcher.hpp"
#include "services/veska/VeskaLoader.hpp"

// JOIN(social): replace this file's bodies with forwards to the connect flow and the post-run sequence.

namespace glisk {
namespace {

void backToMenu()
{
    GUIDispatcher::getInstance().dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::MAIN_MENU));
}

} // namespace

void VeskaLoader::saveScore(const Ref<AScore>&)
{
    backToMenu();
}

void VeskaLoader::gameEnded() {}

void VeskaLoader::getScores()
{
    backToMenu();
}

void VeskaLoader::getAchievements()
{
    backToMenu();
}

void VeskaLoader::getScoresAndAchievements()
{
    backToMenu();
}

} // namespace glisk
