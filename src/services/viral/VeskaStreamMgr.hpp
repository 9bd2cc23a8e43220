#pragma once

#include "services/viral/FacebookStreamMgr.hpp"

namespace glisk {

/// The services' share posts. Register the tag table "conf/interpretVeska.xml" before initialize(), which
/// makes the interpreter of every displayed text.
class VeskaStreamMgr : public FacebookStreamMgr
{
public:
    static VeskaStreamMgr& getInstance();

    /// The challenge to friends, which names the player's best score once there is one.
    std::string getDefiMsg() const;
    std::string getBottomHeader() const;

protected:
    Ref<FacebookLocalisationInterpreter> createLocalisationInterpreter() override;
    bool hasDescription() const override { return false; }
};

} // namespace glisk
