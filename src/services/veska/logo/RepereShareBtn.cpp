/*
 * Creates the share button from its library symbol while the marker itself is being constructed,
 * unless the loader reports the mobile application.
 */
#include "services/veska/logo/RepereShareBtn.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/logo/ShareBtn.hpp"

namespace glisk {

void RepereShareBtn::construct()
{
    SpriteBidon::construct();
    if (!VeskaLoader::getInstance().isMobileApp())
        addChild(runtime().classes().create<ShareBtn>("net.tarvik.veska.logo.ShareBtnInstance"));
}

} // namespace glisk
