/*
 * Keeps the sound option and the position in the advertisement rotation in the local store.
 * Reading can also write: a missing sound option is stored as on, and each advertisement request
 * stores its index.
 */
#include "services/veska/VeskaLocalUser.hpp"

#include "framework/system/Config.hpp"
#include "runtime/core/Numbers.hpp"

namespace glisk {
namespace {

/// Despite its name, true means that the sound is on.
constexpr std::string_view SOUND_KEY = "mute";
constexpr std::string_view AD_INDEX_KEY = "adInd";

std::string optionsPath()
{
    return Config::get("pathMetas").toString() + ".options";
}

} // namespace

bool VeskaLocalUser::soundOn()
{
    const Value stored = getProp(SOUND_KEY, optionsPath());
    if (stored.isSet())
        return stored.toBool();
    updateProp(SOUND_KEY, true, optionsPath());
    return true;
}

void VeskaLocalUser::setSoundOn(bool on)
{
    updateProp(SOUND_KEY, on, optionsPath(), true);
}

// With a count of 3, successive calls give 0, 1, 2 and 0 again. The range test also brings back an
// index left over from a larger count.
int VeskaLocalUser::getIndAds(int count)
{
    const Value stored = getProp(AD_INDEX_KEY);
    int index = stored.isSet() ? wrappingAdd(stored.toInt(), 1) : 0;
    if (index < 0 || index >= count)
        index = 0;
    updateProp(AD_INDEX_KEY, index, {}, true);
    return index;
}

} // namespace glisk
