/*
 * Binds tag names to getters in construct(), and each getter fetches its text from the player's
 * profile, Config, the string table, the device or the context of the call. The store names are
 * loaded once, in construct(), while Config, profile and language are read at each call, so a
 * change there shows in the next text. Every tag is registered with a Yield that tells what sort
 * of text it gives.
 */
#include "services/viral/VeskaLocalisationInterpreter.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "framework/system/Config.hpp"
#include "framework/utils/UtilsDevice.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/io/Url.hpp"
#include "runtime/time/Clock.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/viral/FacebookMgrVeska.hpp"
#include "services/viral/VeskaStreamMgr.hpp"

namespace glisk {
namespace {

std::string plainString(std::string_view id)
{
    return ExtendedLocale::loadString(id, {}, false).text;
}

} // namespace

// Wraps getters of two shapes, with and without a context, in one signature; the choice falls at
// compile time, so the branch that does not fit is never compiled. The test uses a non-const
// interpreter because getBottomHeader() is not const. The wrapper captures `this`, so it must not
// be called after the interpreter is gone.
template <class Getter>
void VeskaLocalisationInterpreter::define(const std::string& name, Getter getter, Yield yield)
{
    const auto call = [this, getter]([[maybe_unused]] const Value& context, const std::vector<std::string>&) {
        if constexpr (std::is_invocable_v<Getter, VeskaLocalisationInterpreter&>)
            return (this->*getter)();
        else
            return (this->*getter)(context);
    };
    defineMethod(name, {call, yield});
}

void VeskaLocalisationInterpreter::construct()
{
    FacebookLocalisationInterpreter::construct();
    m_appStore = plainString("IDS_IN_APP_STORE");
    m_googlePlay = plainString("IDS_IN_GOOGLE_PLAY");

    using Self = VeskaLocalisationInterpreter;
    define("getAchievementTitle", &Self::getAchievementTitle);
    define("getAppFBId", &Self::getAppFBId);
    // A default argument is not part of a member pointer's type, so getAppUrl() counts as a getter
    // that takes the context.
    define("getAppUrl", &Self::getAppUrl, Yield::PartOfAddress);
    define("getBottomHeader", &Self::getBottomHeader);
    define("getFacebookUserName", &Self::getFacebookUserName, Yield::OutsideText);
    define("getFanPageName", &Self::getFanPageName, Yield::OutsideText);
    define("getGameName", &Self::getGameName);
    define("getGiftName", &Self::getGiftName, Yield::OutsideText);
    define("getLang", &Self::getLang);
    define("getOtherGameName", &Self::getOtherGameName, Yield::OutsideText);
    define("getPlayerBestScore", &Self::getPlayerBestScore);
    define("getPlayerName", &Self::getPlayerName, Yield::OutsideText);
    define("getPlayerScore", &Self::getPlayerScore);
    define("getPoints", &Self::getPoints);
    define("getRatingStore", &Self::getRatingStore);
    define("getSales", &Self::getSales);
    define("getStreamVersion", &Self::getStreamVersion, Yield::PartOfAddress);
    define("getUnique", &Self::getUnique);
}

std::string VeskaLocalisationInterpreter::getPlayerName() const
{
    const auto player = getFacebookMgr().getMyProfile();
    // A profile alone is not enough: without a connection the name is empty even if a profile is
    // there.
    return getFacebookMgr().isConnected() && player ? player->first_name : "";
}

FacebookMgrVeska& VeskaLocalisationInterpreter::getFacebookMgr() const
{
    return FacebookMgrVeska::getInstance();
}

std::string VeskaLocalisationInterpreter::getPlayerScore() const
{
    const auto& profile = VeskaLoader::getInstance().profile;
    return profile && profile->score() ? profile->score()->getFormattedScore() : std::string();
}

std::string VeskaLocalisationInterpreter::getFanPageName() const
{
    return Config::get("likeGameName").toString();
}

std::string VeskaLocalisationInterpreter::getLang() const
{
    return ExtendedLocale::getDefaultLang();
}

std::string VeskaLocalisationInterpreter::getAppFBId() const
{
    // Every language but French falls back to English, so "de" gives "en".
    return getLang() == "fr" ? "fr" : "en";
}

std::string VeskaLocalisationInterpreter::getStreamVersion() const
{
    const Value version = Config::get("versionStream");
    // The question mark belongs to the yielded text: version 12 gives "?12", and no version adds
    // nothing to the address.
    return version.toBool() ? "?" + url::encode(version.toString()) : "";
}

std::string VeskaLocalisationInterpreter::getPoints() const
{
    // The spaces come with the word, so they vanish with it when "noPoints" is set.
    return Config::get("noPoints").toBool() ? "" : " " + plainString("IDS_VESKA_STREAM_POINTS") + " ";
}

std::string VeskaLocalisationInterpreter::getUnique() const
{
    // Two calls within the same millisecond give the same text.
    return std::to_string(runtime().clock().epochMillis());
}

std::string VeskaLocalisationInterpreter::getRatingStore() const
{
    if (UtilsDevice::isAndroid())
        return m_googlePlay;
    return UtilsDevice::isiOS() ? m_appStore : "";
}

std::string VeskaLocalisationInterpreter::getAppUrl(const Value& context) const
{
    // The stream manager interprets the application's address in turn, so that address must not
    // hold this tag itself, or the two would call each other without end.
    return VeskaStreamMgr::getInstance().getUrlApplication(context);
}

// Kept to six decimals, because 0.07 * 100 is 7.000000000000001.
std::string VeskaLocalisationInterpreter::getSales(const Value& context) const
{
    // For 0.07 the product is about 7000000.000000001, which rounds to 7000000 and gives 7 after
    // the division. A fraction of 0.125 keeps its decimal and gives 12.5.
    constexpr double PRECISION = 1e6;
    const Value& fraction = context["sales_front"];
    return fraction.isSet() ? numberToString(roundHalfUp(fraction.toNumber() * 100 * PRECISION) / PRECISION)
                            : "";
}

} // namespace glisk
