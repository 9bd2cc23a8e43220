/*
 * Gives FacebookStreamMgr the services' own interpreter, and adds two texts that are read through
 * it, the challenge and the bottom line.
 */
#include "services/viral/VeskaStreamMgr.hpp"

#include "runtime/Runtime.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/viral/VeskaLocalisationInterpreter.hpp"

namespace glisk {

VeskaStreamMgr& VeskaStreamMgr::getInstance()
{
    return runtime().state<VeskaStreamMgr>();
}

std::string VeskaStreamMgr::getDefiMsg() const
{
    const auto& profile = VeskaLoader::getInstance().profile;
    // A score of 0 counts as no score, so it selects "invitationNoScore".
    const bool hasScore = profile && profile->score() && profile->score()->score() > 0;
    return interpret(application(hasScore ? "invitation" : "invitationNoScore"));
}

std::string VeskaStreamMgr::getBottomHeader() const
{
    const auto interpreter = as<VeskaLocalisationInterpreter>(getLocInterpreter());
    return interpreter ? interpreter->getBottomHeader() : "";
}

Ref<FacebookLocalisationInterpreter> VeskaStreamMgr::createLocalisationInterpreter()
{
    // The name is read from the file here and stored in the interpreter, so it stays fixed until
    // the next initialize().
    return make<VeskaLocalisationInterpreter>(getGameName());
}

} // namespace glisk
