#include "services/ServicesClasses.hpp"

#include "runtime/library/ClassScope.hpp"

namespace glisk {

void defineServicesClasses([[maybe_unused]] ClassScope& scope)
{
    // In alphabetical order.
}

} // namespace glisk
