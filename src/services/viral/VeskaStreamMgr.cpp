#include "services/viral/VeskaStreamMgr.hpp"

#include "runtime/Runtime.hpp"
#include "services/viral/VeskaLocalisationInterpreter.hpp"

namespace glisk {

VeskaStreamMgr& VeskaStreamMgr::getInstance()
{
    return runtime().state<VeskaStreamMgr>();
}

std::string VeskaStreamMgr::getDefiMsg() const
{
    const bool hasScore = false; // JOIN(medals): the profile's best score
    return interpret(application(hasScore ? "invitation" : "invitationNoScore"));
}

std::string VeskaStreamMgr::getBottomHeader() const
{
    const auto interpreter = as<VeskaLocalisationInterpreter>(getLocInterpreter());
    return interpreter ? interpreter->getBottomHeader() : "";
}

Ref<FacebookLocalisationInterpreter> VeskaStreamMgr::createLocalisationInterpreter()
{
    return make<VeskaLocalisationInterpreter>(getGameName());
}

} // namespace glisk
