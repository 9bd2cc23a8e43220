#pragma once

#include "runtime/library/Assets.hpp"

#include <vector>

namespace glisk {

/// Every file under assets/, as compiled into the executable.
std::vector<EmbeddedFile> embeddedAssets();

} // namespace glisk
