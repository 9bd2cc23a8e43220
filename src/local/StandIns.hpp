#pragma once

#include <string>

namespace glisk {

/// Provides the running application with a stand-in for each outside service that its device has.
/// `player` is the local account.
void provideStandIns(const std::string& player);

} // namespace glisk
