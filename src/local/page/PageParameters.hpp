#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

/// The launch parameters that the host page gives the game, as a map of texts. The player's currency goes by
/// the device's language.
Value pageParameters(bool soundOn);

} // namespace glisk
