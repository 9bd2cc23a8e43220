#pragma once

#include "drive/Harness.hpp"

namespace glisk {

/// Carries out one line of the driver's language. The answer has `ok`, and `error` when that is false.
Value runCommand(Harness& harness, std::string_view line);

} // namespace glisk
