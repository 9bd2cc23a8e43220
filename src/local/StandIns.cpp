#include "local/StandIns.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/outside/OutsideServices.hpp"

namespace glisk {

void provideStandIns([[maybe_unused]] const std::string& player)
{
    [[maybe_unused]] OutsideServices& outside = runtime().outside();
}

} // namespace glisk
