/*
 * Builds outgoing addresses from settings and opens them, or passes them to the host page in the
 * browser edition. Account pages go through openAccount(), which picks between the network's
 * application and its web site. Sharing and the link to the complete version also report to the
 * tracker. The fan page can leave a one-time listener behind that refreshes the Facebook login
 * when the game continues.
 */
#include "services/veska/VeskaLinks.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "framework/system/Config.hpp"
#include "framework/utils/UtilsDevice.hpp"
#include "runtime/io/Url.hpp"
#include "runtime/outside/HostPage.hpp"
#include "runtime/outside/Links.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/viral/FacebookMgrVeska.hpp"
#include "services/viral/VeskaLocalisationInterpreter.hpp"
#include "services/viral/VeskaStreamMgr.hpp"

namespace glisk {
namespace {

VeskaLoader& veska()
{
    return VeskaLoader::getInstance();
}

std::string setting(std::string_view key)
{
    return Config::get(key).toString();
}

/// Like url::encode(), but in the form that the share page and the home page take: "@*+/" stay.
std::string escape(std::string_view text)
{
    std::string escaped;
    // Works one character at a time, so "~a/b" becomes "%7Ea/b": the slash is kept, the tilde is
    // forced into its encoded form and the rest is left to url::encode().
    for (const char c : text) {
        if (std::string_view("@*+/").find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += c == '~' ? "%7E" : url::encode({&c, 1});
    }
    return escaped;
}

/// Opens an account in the network's own application where there is one, else on its web site.
void openAccount(const std::string& account, const std::string& inApplication, const std::string& onWeb)
{
    if (account.empty())
        return;
    const std::string name = url::encode(account);
    const bool hasApplication = !UtilsDevice::isDestktop() && canOpenLink(inApplication + name);
    openLink((hasApplication ? inApplication : onWeb) + name);
}

/// The site that the player came from.
std::string visitSource()
{
    // The host of the referring address comes first and the configured domain is the fallback.
    for (const std::string& source : {url::host(setting("viralreferer")), setting("viraldomain")}) {
        if (!source.empty())
            return source;
    }
    return "unknown";
}

} // namespace

void VeskaLinks::launchPageFan(bool watchReturn)
{
    if (watchReturn)
        veska().addEventListener(VeskaLoaderEvent::GAME_CONTINUE, {this, &VeskaLinks::onReturnFromFanPage});
    openAccount(setting("fanPageTarvikId"), "fb://profile/", setting("facebookUrl"));
}

void VeskaLinks::onReturnFromFanPage()
{
    // Removing itself first makes this run once for each visit, not at every later continue.
    veska().removeEventListener(VeskaLoaderEvent::GAME_CONTINUE, {this, &VeskaLinks::onReturnFromFanPage});
    // Only a player who is already connected is logged in again, so the others are not asked to
    // connect.
    if (FacebookMgr& facebook = FacebookMgrVeska::getInstance(); facebook.isConnected())
        facebook.login();
}

void VeskaLinks::launchFollowOnTwitter()
{
    openAccount(setting("TwitterPageTarvikId"), "twitter://user?screen_name=", setting("twitterUrl"));
}

void VeskaLinks::shareLinkWithFB(const std::string& address)
{
    if (address.empty())
        return;
    // The host page does the sharing here, and this path reports nothing to the tracker.
    if (veska().isFBApp()) {
        callHostPage("shareLink", {address});
        return;
    }
    veska().trackEvent("Facebook", "Share Link");
    openLink(setting("facebookUrl") + "share.php?u=" + escape(address));
}

void VeskaLinks::shareLinkWithTwitter()
{
    const std::string address = expandedSetting("share_tw_url");
    // Without an address, the share is neither opened nor tracked.
    if (address.empty())
        return;
    openLink(address);
    veska().trackEvent("Twitter", "Share Link");
}

void VeskaLinks::openCompleteVersionUrl(std::string_view screenId)
{
    // The click is counted before the address is looked up, so it is tracked even when there is
    // nothing to open.
    veska().trackEvent("ads", "click", "complete version");
    const std::string application = VeskaStreamMgr::getInstance().getUrlApplication();
    if (application.empty())
        return;
    // "home.php" is appended directly, so the application's address has to end with a slash.
    openLink(application + "home.php?lang=" + url::encode(ExtendedLocale::getDefaultLang()) + "&utm_source=" +
             escape(visitSource()) + "&utm_medium=viral&utm_content=" + url::encode(screenId) +
             "&utm_campaign=" + url::encode(veska().settings().metricsGameId));
}

std::string VeskaLinks::expandedSetting(std::string_view key)
{
    // Needs VeskaLoader::locInterpreter to be set already.
    return veska().locInterpreter->doInterpretLink(setting(key));
}

} // namespace glisk
