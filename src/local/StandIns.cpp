#include "local/StandIns.hpp"

#include "local/LocalAdNetworks.hpp"
#include "local/LocalAnalytics.hpp"
#include "local/LocalAudioSession.hpp"
#include "local/LocalFacebook.hpp"
#include "local/LocalGameCenter.hpp"
#include "local/LocalLinks.hpp"
#include "local/LocalNotifier.hpp"
#include "local/LocalPlayGames.hpp"
#include "local/LocalPortalTracker.hpp"
#include "local/LocalPush.hpp"
#include "local/LocalRating.hpp"
#include "local/page/LocalHostPage.hpp"
#include "local/server/LocalGameServer.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/outside/OutsideServices.hpp"

namespace glisk {
namespace {

// Desktop and browser get no ad network. The other devices get Chartboost and AdMob, and iOS gets
// iAd as well.
void provideAdNetworks(OutsideServices& outside, DeviceKind device)
{
    if (device == DeviceKind::Desktop || device == DeviceKind::Browser)
        return;
    outside.provide<Chartboost>(make<LocalChartboost>());
    outside.provide<AdMob>(make<LocalAdMob>());
    if (device == DeviceKind::Ios)
        outside.provide<IAd>(make<LocalIAd>());
}

} // namespace

void provideStandIns(const std::string& player)
{
    OutsideServices& outside = runtime().outside();
    // The host page reads the player's sound setting from this same server while it is
    // constructed.
    runtime().state<LocalGameServer>();
    if (runtime().device().kind != DeviceKind::Desktop && runtime().device().kind != DeviceKind::Browser) {
        outside.provide<LocalNotifications>(make<LocalNotifier>());
        outside.provide<PushNotifications>(make<LocalPush>());
    }
    if (runtime().device().kind == DeviceKind::Ios)
        outside.provide<AudioSession>(make<LocalAudioSession>());
    if (runtime().device().kind == DeviceKind::Ios)
        outside.provide<GameCenter>(make<LocalGameCenter>());
    if (runtime().device().kind == DeviceKind::Android)
        outside.provide<PlayGames>(make<LocalPlayGames>());
    if (runtime().device().kind == DeviceKind::Android || runtime().device().kind == DeviceKind::Ios)
        outside.provide<AppRating>(make<LocalRating>());
    // Unlike the notifications above, this includes the browser.
    if (runtime().device().kind != DeviceKind::Desktop)
        outside.provide<FacebookBridge>(make<LocalFacebook>(player));
    provideAdNetworks(outside, runtime().device().kind);
    outside.provide<Flurry>(make<LocalFlurry>());
    outside.provide<GoogleAnalytics>(make<LocalAnalytics>());
    outside.provide<Links>(make<LocalLinks>());
    // The parameter alone decides here, whatever the device.
    if (runtime().settings().launchParameters[LocalPortalTracker::SETTING].toBool())
        outside.provide<PortalTracker>(make<LocalPortalTracker>());
    // Comes after the tracker's parameter was read, so what the page adds to the launch parameters
    // while it is constructed cannot switch the tracker on.
    if (runtime().device().kind == DeviceKind::Browser)
        outside.provide<HostPage>(make<LocalHostPage>(player));
}

} // namespace glisk
