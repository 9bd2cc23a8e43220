#include "framework/FrameworkClasses.hpp"

#include "runtime/library/ClassScope.hpp"

namespace glisk {

void defineFrameworkClasses([[maybe_unused]] ClassScope& scope)
{
    // In alphabetical order.
}

} // namespace glisk
