#include "services/ServicesClasses.hpp"

#include "runtime/library/ClassScope.hpp"
#include "services/veska/WinGeneric.hpp"
#include "services/veska/logo/LogoMarket.hpp"
#include "services/veska/logo/RepereShareBtn.hpp"
#include "services/veska/logo/ShareBtn.hpp"
#include "services/veska/logo/TwitterBtn.hpp"
#include "services/veska/logo/VeskaTarvikLogo.hpp"
#include "services/viral/ViralAnimStart.hpp"

namespace glisk {

void defineServicesClasses(ClassScope& scope)
{
    // In alphabetical order.
    scope.define<LogoAndoidMarket>("net.tarvik.veska.logo.LogoAndoidMarket");
    scope.define<LogoAppStore>("net.tarvik.veska.logo.LogoAppStore");
    scope.define<LogoBBStore>("net.tarvik.veska.logo.LogoBBStore");
    scope.define<LogoMarket>("net.tarvik.veska.logo.LogoMarket");
    scope.define<LogoWinphoneMarket>("net.tarvik.veska.logo.LogoWinphoneMarket");
    scope.define<RepereShareBtn>("net.tarvik.veska.logo.RepereShareBtn");
    scope.define<ShareBtn>("net.tarvik.veska.logo.ShareBtn");
    scope.define<TwitterBtn>("net.tarvik.veska.logo.TwitterBtn");
    scope.define<VeskaTarvikLogo>("net.tarvik.veska.logo.VeskaTarvikLogo");
    scope.define<VeskaWinNotif>("net.tarvik.veska.VeskaWinNotif");
    scope.define<ViralAnimStart>("net.tarvik.viral.ViralAnimStart");
    scope.define<WinGeneric>("net.tarvik.veska.notif.WinGeneric");
}

} // namespace glisk
