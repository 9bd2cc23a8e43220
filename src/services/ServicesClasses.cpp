/*
 * Ties the C++ classes of the services to the dotted names under which the class scope knows them.
 * The shop classes go in first through their own function, then the rest follow in one flat list.
 * Each entry gives the type as template argument and the full name as text, and the last part of
 * that text repeats the C++ class name. The function keeps no state of its own: all that it
 * defines goes into the scope that the caller passes.
 */
#include "services/ServicesClasses.hpp"

#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaCustomScreenDefault.hpp"
#include "services/veska/WinGeneric.hpp"
#include "services/veska/achievements/VeskaGUIAchievementPanelInfos.hpp"
#include "services/veska/achievements/VeskaGUIAchievementPopUp.hpp"
#include "services/veska/achievements/VeskaGUIAchievementPopUpInterS.hpp"
#include "services/veska/achievements/VeskaGUIAchievementsPanel.hpp"
#include "services/veska/achievements/VeskaGUIAchievementsPanelInterS.hpp"
#include "services/veska/logo/LogoMarket.hpp"
#include "services/veska/logo/RepereShareBtn.hpp"
#include "services/veska/logo/ShareBtn.hpp"
#include "services/veska/logo/TwitterBtn.hpp"
#include "services/veska/logo/VeskaTarvikLogo.hpp"
#include "services/veska/mobile/VeskaAdMobile.hpp"
#include "services/veska/mobile/VeskaAdMobileInterS.hpp"
#include "services/veska/mobile/VeskaMessageFBMobile.hpp"
#include "services/veska/mobile/VeskaMessageFBMobileInterS.hpp"
#include "services/veska/pelmo/HighScorePlayerLine.hpp"
#include "services/veska/pelmo/VeskaScoresPelmoDefault.hpp"
#include "services/veska/pelmo/VeskaScoresPelmoDefaultInterS.hpp"
#include "services/veska/popUpGainZots/VeskaMessageGains.hpp"
#include "services/veska/shop/ShopClasses.hpp"
#include "services/veska/slotmachine/SlotMachineModule.hpp"
#include "services/veska/slotmachine/SlotMachineModuleInterS.hpp"
#include "services/veska/slotmachine/SlotMachineWinPopUp.hpp"
#include "services/veska/slotmachine/SlotMachineWinPopUpInterS.hpp"
#include "services/viral/ViralAnimStart.hpp"

namespace glisk {

void defineServicesClasses(ClassScope& scope)
{
    // The shop keeps its own list, so a new shop class belongs there and not in the list below.
    defineShopClasses(scope);

    // In alphabetical order.
    scope.define<HighScorePlayerLine>("net.tarvik.veska.pelmo.HighScorePlayerLine");
    // The spelling "Andoid" stands in both the type and the text. The compiler checks the type but
    // not the text, so a change to the text alone still builds and defines the class under another
    // name.
    scope.define<LogoAndoidMarket>("net.tarvik.veska.logo.LogoAndoidMarket");
    // This type has no include of its own name above; it arrives through one of the other headers,
    // as do several more in the list. Removing an include that looks unrelated can therefore break
    // an entry.
    scope.define<LogoAppStore>("net.tarvik.veska.logo.LogoAppStore");
    scope.define<LogoBBStore>("net.tarvik.veska.logo.LogoBBStore");
    scope.define<LogoMarket>("net.tarvik.veska.logo.LogoMarket");
    scope.define<LogoWinphoneMarket>("net.tarvik.veska.logo.LogoWinphoneMarket");
    scope.define<RepereShareBtn>("net.tarvik.veska.logo.RepereShareBtn");
    scope.define<ShareBtn>("net.tarvik.veska.logo.ShareBtn");
    scope.define<SlotMachineModule>("net.tarvik.veska.slotmachine.SlotMachineModule");
    // A class whose name ends in InterS is defined beside the one without the suffix, as an entry
    // of its own. Neither entry stands in for the other, so a new pair needs two lines.
    scope.define<SlotMachineModuleInterS>("net.tarvik.veska.slotmachine.SlotMachineModuleInterS");
    scope.define<SlotMachineModuleSlotStates>("net.tarvik.veska.slotmachine.SlotMachineModuleSlotStates");
    scope.define<SlotMachineModuleSlotUnlock>("net.tarvik.veska.slotmachine.SlotMachineModuleSlotUnlock");
    scope.define<SlotMachineWinPopUp>("net.tarvik.veska.slotmachine.SlotMachineWinPopUp");
    scope.define<SlotMachineWinPopUpInterS>("net.tarvik.veska.slotmachine.SlotMachineWinPopUpInterS");
    // The order follows the class name and not the package, which is why this logo class comes
    // after the slot machine ones.
    scope.define<TwitterBtn>("net.tarvik.veska.logo.TwitterBtn");
    scope.define<VeskaAdMobile>("net.tarvik.veska.mobile.VeskaAdMobile");
    scope.define<VeskaAdMobileInterS>("net.tarvik.veska.mobile.VeskaAdMobileInterS");
    // This name sits directly in the veska package, with no further part such as logo or mobile.
    // The package is written out in full in each entry, so moving a class between packages means
    // editing its text here.
    scope.define<VeskaCustomScreenDefault>("net.tarvik.veska.VeskaCustomScreenDefault");
    scope.define<VeskaCustomScreenDefaultInterS>("net.tarvik.veska.VeskaCustomScreenDefaultInterS");
    scope.define<VeskaDefaultScreenDefault>("net.tarvik.veska.VeskaDefaultScreenDefault");
    scope.define<VeskaDefaultScreenDefaultInterS>("net.tarvik.veska.VeskaDefaultScreenDefaultInterS");
    scope.define<VeskaGUIAchievementLockedPanelInfos>(
        "net.tarvik.veska.achievements.VeskaGUIAchievementLockedPanelInfos");
    scope.define<VeskaGUIAchievementPanelInfos>(
        "net.tarvik.veska.achievements.VeskaGUIAchievementPanelInfos");
    scope.define<VeskaGUIAchievementPopUp>("net.tarvik.veska.achievements.VeskaGUIAchievementPopUp");
    scope.define<VeskaGUIAchievementPopUpInterS>(
        "net.tarvik.veska.achievements.VeskaGUIAchievementPopUpInterS");
    scope.define<VeskaGUIAchievementWonPanelInfos>(
        "net.tarvik.veska.achievements.VeskaGUIAchievementWonPanelInfos");
    // Capitals sort before small letters here, so "AchievementWon" stands ahead of "Achievements".
    // Keep to that when adding a name.
    scope.define<VeskaGUIAchievementsPanel>("net.tarvik.veska.achievements.VeskaGUIAchievementsPanel");
    scope.define<VeskaGUIAchievementsPanelInterS>(
        "net.tarvik.veska.achievements.VeskaGUIAchievementsPanelInterS");
    scope.define<VeskaMessageFBMobile>("net.tarvik.veska.mobile.VeskaMessageFBMobile");
    scope.define<VeskaMessageFBMobileInterS>("net.tarvik.veska.mobile.VeskaMessageFBMobileInterS");
    // The popUpGainZots entries come from a single include, VeskaMessageGains.hpp, whose name
    // matches none of them.
    scope.define<VeskaMessageGainFanGame>("net.tarvik.veska.popUpGainZots.VeskaMessageGainFanGame");
    scope.define<VeskaMessageGainFanGameInterS>(
        "net.tarvik.veska.popUpGainZots.VeskaMessageGainFanGameInterS");
    scope.define<VeskaMessageGainFanTarvik>("net.tarvik.veska.popUpGainZots.VeskaMessageGainFanTarvik");
    scope.define<VeskaMessageGainFanTarvikInterS>(
        "net.tarvik.veska.popUpGainZots.VeskaMessageGainFanTarvikInterS");
    scope.define<VeskaMessageGainRecruit>("net.tarvik.veska.popUpGainZots.VeskaMessageGainRecruit");
    scope.define<VeskaMessageGainRecruitInterS>(
        "net.tarvik.veska.popUpGainZots.VeskaMessageGainRecruitInterS");
    scope.define<VeskaMessageGainWinChallenge>("net.tarvik.veska.popUpGainZots.VeskaMessageGainWinChallenge");
    scope.define<VeskaMessageGainWinChallengeInterS>(
        "net.tarvik.veska.popUpGainZots.VeskaMessageGainWinChallengeInterS");
    scope.define<VeskaMessagePelmoNewZots>("net.tarvik.veska.popUpGainZots.VeskaMessagePelmoNewZots");
    scope.define<VeskaMessagePelmoNewZotsInterS>(
        "net.tarvik.veska.popUpGainZots.VeskaMessagePelmoNewZotsInterS");
    scope.define<VeskaScoresPelmoDefault>("net.tarvik.veska.pelmo.VeskaScoresPelmoDefault");
    scope.define<VeskaScoresPelmoDefaultInterS>("net.tarvik.veska.pelmo.VeskaScoresPelmoDefaultInterS");
    scope.define<VeskaTarvikLogo>("net.tarvik.veska.logo.VeskaTarvikLogo");
    scope.define<VeskaWinNotif>("net.tarvik.veska.VeskaWinNotif");
    scope.define<ViralAnimStart>("net.tarvik.viral.ViralAnimStart");
    // The package in the text is "notif", although the header lies directly in services/veska. The
    // text need not follow the folder, so do not derive one from the other.
    scope.define<WinGeneric>("net.tarvik.veska.notif.WinGeneric");
}

} // namespace glisk
