#include "runtime/events/Event.hpp"

namespace glisk {

Event::~Event() = default;

} // namespace glisk
