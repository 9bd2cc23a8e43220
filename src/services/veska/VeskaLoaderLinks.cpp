/*
 * Forwards fan page, sharing and like requests to VeskaLinks or to the Facebook managers, and
 * reads the addresses involved from the settings. The loader stores nothing itself on these paths.
 */
#include "framework/system/Config.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/io/Url.hpp"
#include "services/veska/VeskaLinks.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/viral/FacebookMgrVeska.hpp"
#include "services/viral/VeskaStreamMgr.hpp"

namespace glisk {
namespace {

// The object belongs to the runtime and is looked up at each call, so no reference to it outlives
// a change of runtime.
VeskaLinks& links()
{
    return runtime().state<VeskaLinks>();
}

} // namespace

void VeskaLoader::launchPageFan(bool watchReturn)
{
    links().launchPageFan(watchReturn);
}

void VeskaLoader::launchFollowOnTwitter()
{
    links().launchFollowOnTwitter();
}

void VeskaLoader::shareLinkWithFB(const std::string& address)
{
    links().shareLinkWithFB(address);
}

std::string VeskaLoader::getFBGameShareUrl()
{
    return VeskaLinks::expandedSetting("share_fb_url");
}

void VeskaLoader::shareLinkWithTwitter()
{
    links().shareLinkWithTwitter();
}

void VeskaLoader::shareLinkWithFBFeed()
{
    // The stream is dereferenced at once, so createStreamFB() has to know the "share" code.
    addFacebookPostDialog(*VeskaStreamMgr::getInstance().createStreamFB("share"));
}

void VeskaLoader::addFacebookPostDialog(const FacebookStream& post, std::string_view)
{
    Log::trace("VeskaLoader::addFacebookPostDialog:{}", post.getCode());
}

std::string VeskaLoader::getVideoUrl()
{
    return Config::get("share_video_url").toString();
}

void VeskaLoader::openCompleteVersionUrl(std::string_view screenId)
{
    links().openCompleteVersionUrl(screenId);
}

void VeskaLoader::likeGame()
{
    FacebookMgrVeska::getInstance().publishGraphLikes(Config::get("likeGameUrl"));
}

void VeskaLoader::publishOpenGraph(const std::string& canvasName, const std::string& action,
                                   const std::string& method, const std::string& type,
                                   const std::string& folderUrl, const std::string& pageName,
                                   const std::string& locale)
{
    // The map has one entry, keyed by `type`. With folder "f/", page "level" and locale "fr", its
    // value is "f/level.php?locale=fr". No slash is added, so the folder must end with its own,
    // and only the locale is encoded.
    const Value parameters =
        Value::map({{type, folderUrl + pageName + ".php?locale=" + url::encode(locale)}});
    FacebookMgrVeska::getInstance().publishOpenGraph(canvasName + ":" + action, method, parameters);
}

} // namespace glisk
