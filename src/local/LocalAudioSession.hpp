#pragma once

#include "local/StandIn.hpp"
#include "runtime/outside/AudioSession.hpp"

namespace glisk {

/// Records the category as a call of the service "audioSession".
class LocalAudioSession final : public StandIn, public AudioSession
{
public:
    LocalAudioSession() : StandIn("audioSession") {}

    void setCategory(AudioCategory category) override
    {
        receive("setCategory", Value::list({category == AudioCategory::Ambient ? "ambient" : "soloAmbient"}));
    }
};

} // namespace glisk
