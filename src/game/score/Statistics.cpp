#include "game/score/Statistics.hpp"

#include "services/veska/VeskaLoader.hpp"

namespace glisk {

void updateStat([[maybe_unused]] const std::string& id, [[maybe_unused]] int value)
{
    // JOIN(medals): updateStat of the facade's metasMgr
}

} // namespace glisk
