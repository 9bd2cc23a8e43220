/*
 * Picks at most one proposal after a run. The statistics manager says whether a dialog is due; if
 * so, the candidates that have a counter are compared and the one with the lowest count is shown.
 * The counters live in the same manager, so a dialog that has been shown falls behind the others.
 * When no dialog is due, a video may open instead.
 */
#include "services/veska/VeskaPostGameDialog.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/outside/HostPage.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/achievements/MetasMgr.hpp"
#include "services/veska/slotmachine/SlotMachineModuleDatas.hpp"
#include "services/viral/FacebookStream.hpp"
#include "services/viral/VeskaStreamMgr.hpp"

#include <algorithm>

namespace glisk {
namespace {

struct Dialog
{
    /// Counts how often it has been shown.
    const char* stat;
    /// What one showing adds to the count; 0 for a section, which counts itself.
    int weight;
    void (*show)();
};

VeskaLoader& veska()
{
    return VeskaLoader::getInstance();
}

// Asks for the game's like until it is given and then for the other one; the box and its text have
// to change together.
void showLikeBox()
{
    const bool gameLiked = veska().profile->getSlotMachineDatas()->likedGame();
    const char* textId = gameLiked ? "IDS_VESKA_LIKE_TARVIK" : "IDS_VESKA_LIKE_GAME";
    callHostPage("showLikeInGame",
                 {gameLiked ? "likeboxTarvik" : "likeboxGame", ExtendedLocale::loadString(textId).text});
}

// Without the post, the invitation still goes out, with an empty title.
void inviteFriends()
{
    const Ref<FacebookStream> post = VeskaStreamMgr::getInstance().createStreamFB("defi_noscore");
    callHostPage("inviteAll", {post ? post->getAttachmentTitle() : std::string()});
}

std::vector<Dialog> candidates()
{
    // The like dialog must stay first, because the erase below removes the first entry. The order
    // also settles ties, where the earliest wins. With a weight of 10, a share dialog going from 0
    // to 10 then waits until the like dialog, one step at a time, has caught up.
    std::vector<Dialog> dialogs{{"like_dialog", 1, showLikeBox},
                                {"gift_dialog", 0, [] { veska().openGifts(); }},
                                {"share_game_dialog", 10, [] { veska().shareLinkWithFBFeed(); }},
                                {"invit_dialog", 10, inviteFriends},
                                {"earnmore_dialog", 0, [] { veska().openEarnMore(); }}};
    if (veska().profile->getSlotMachineDatas()->hasSlotLikes())
        dialogs.erase(dialogs.begin());
    return dialogs;
}

void showLeastShown(MetasMgr& metas)
{
    std::vector<Dialog> dialogs = candidates();
    // The comparison below dereferences getStat(), so dialogs without a statistic have to go
    // first. If none is left, nothing is shown.
    std::erase_if(dialogs, [&](const Dialog& dialog) { return !metas.isExistingStat(dialog.stat); });
    const auto least = std::ranges::min_element(dialogs, [&](const Dialog& a, const Dialog& b) {
        return VeskaStat::sortByValue(*metas.getStat(a.stat), *metas.getStat(b.stat)) < 0;
    });
    if (least == dialogs.end())
        return;
    if (least->weight > 0)
        metas.updateStat(least->stat, least->weight);
    least->show();
}

} // namespace

void showPostGameDialog()
{
    // The dialogs read the player's likes, which come with the game server's answer in the browser edition.
    if (!veska().isFBApp() || !veska().profile) {
        Log::warning(
            "The post-game dialog belongs to the browser edition, once the game server knows the player; "
            "none is shown");
        return;
    }
    MetasMgr& metas = *veska().metasMgr;
    // Asked even when a dialog is then shown instead, whereas askDisplayOffers() is reached only
    // when no dialog is due and there is a video.
    const bool hasVideo = veska().askHasOfferVideoAvailable();
    if (metas.askDisplayAdditionalDialog())
        showLeastShown(metas);
    else if (hasVideo && metas.askDisplayOffers())
        veska().openOfferVideo();
}

} // namespace glisk
