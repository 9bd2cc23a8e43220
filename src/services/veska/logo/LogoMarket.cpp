/*
 * Settles whether a store button is visible each time it is added, and opens the store's page. The
 * address takes two steps: the setting gives a string id, and the locale gives that string's text.
 */
#include "services/veska/logo/LogoMarket.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "framework/system/Config.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/outside/Links.hpp"
#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void LogoMarket::added(const Event* event)
{
    UIButtonMobile::added(event);
    setEnableByConfig(event);
}

void LogoMarket::setEnableByConfig(const Event*)
{
    const std::string platform = Config::get("platform").toString();
    // The setting wins where it is filled in; the loader is asked only when it is empty.
    if (platform.empty())
        setVisible(!VeskaLoader::getInstance().isMobileApp());
    else
        setVisible(platform != "android" && platform != "ios" && platform != "winphone");
}

void LogoMarket::onClick()
{
    Log::trace("LogoMarket::onClick");
}

void LogoMarket::openStore(std::string_view setting, std::string_view trackedAs)
{
    // Tracked before the lookup, so a click counts even if no address is found.
    VeskaLoader::getInstance().trackEvent("ads", "click", trackedAs);
    const std::string id = Config::get(setting).toString();
    if (id.empty())
        return;
    if (const std::string address = ExtendedLocale::loadString(id).text; !address.empty())
        openLink(address);
}

} // namespace glisk
