#include "game/GameClasses.hpp"

#include "runtime/library/ClassScope.hpp"

namespace glisk {

void defineGameClasses([[maybe_unused]] ClassScope& scope)
{
    // In alphabetical order.
}

} // namespace glisk
