#pragma once

#include <string>

namespace glisk {

/// Counts a value toward a statistic of the services, which knows whether to add it or to keep the highest.
void updateStat(const std::string& id, int value);

} // namespace glisk
