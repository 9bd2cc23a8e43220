#pragma once

#include "runtime/events/EventDispatcher.hpp"

namespace glisk {

/// Hears the client's ON_READY_PICTURE until its batch ends. It listens through the ListenerManager, so the
/// end of a login stops it too.
class FacebookPictureWatch : public Object
{
public:
    explicit FacebookPictureWatch(Listener onPicture) : m_onPicture(std::move(onPicture)) {}

    /// Call it before asking for the pictures, which may come inside that call.
    void start();
    /// Harmless when it is not listening.
    void stop();

private:
    Listener m_onPicture;
};

} // namespace glisk
