#pragma once

#include <string>

namespace glisk {

/// The bytes of a file in tests/fixtures/. Throws Error when it is missing.
std::string readFixture(const std::string& name);

} // namespace glisk
