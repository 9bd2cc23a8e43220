/*
 * Passes the engine's bytes to the target named by GLISK_FUZZ_TARGET.
 */
#include "fuzz/Targets.hpp"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    glisk::GLISK_FUZZ_TARGET({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
