/*
 * Prepares a medal's share post when the medal is constructed, and finds the medal's picture
 * through the file name in that post's picture address.
 */
#include "services/veska/achievements/VeskaAchievement.hpp"

#include "framework/loader/VornLoader.hpp"
#include "runtime/display/Bitmap.hpp"
#include "services/viral/VeskaStreamMgr.hpp"

namespace glisk {

void VeskaAchievement::construct()
{
    Object::construct();
    const Value context = Value::map({{"id", id()}, {"title", title()}, {"description", description()}});
    m_attachement = VeskaStreamMgr::getInstance().createStreamFB(m_definition.attachment, context);
}

std::string VeskaAchievement::getAttachmentSrc() const
{
    const std::string& address = m_attachement->getAttachmentSrc();
    // The query goes first, as it may hold a slash itself: "pics/medal.png?v=a/b" gives
    // "medal.png". Without a "?" or a "/", nothing is cut at that end.
    const std::string path = address.substr(0, address.rfind('?'));
    return path.substr(path.rfind('/') + 1);
}

Ref<Bitmap> VeskaAchievement::getPicture() const
{
    const auto registered = as<Bitmap>(VornLoader::getDisplay(getAttachmentSrc()));
    return registered ? make<Bitmap>(registered->bitmapData(), PixelSnapping::Auto, true) : nullptr;
}

} // namespace glisk
