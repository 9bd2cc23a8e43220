/*
 * Forwards values to the loader's metasMgr; while there is none, a value is dropped silently.
 */
#include "game/score/Statistics.hpp"

#include "services/veska/VeskaLoader.hpp"
#include "services/veska/achievements/MetasMgr.hpp"

namespace glisk {

void updateStat(const std::string& id, int value)
{
    if (const auto& metasMgr = VeskaLoader::getInstance().metasMgr)
        metasMgr->updateStat(id, value);
}

} // namespace glisk
