#include "services/veska/VeskaLoader.hpp"

// JOIN(economy): replace this file's bodies with forwards to the browser edition's classes.

namespace glisk {

void VeskaLoader::askHasEnoughEnergy(const Value&, bool)
{
    dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::HAS_ENOUGH_ENERGY));
}

void VeskaLoader::askNotifications() {}

} // namespace glisk
