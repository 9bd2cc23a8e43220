#include "fuzz/Targets.hpp"

#include <cstdint>

// Without a target this is part of the tests that replay the kept cases, and has nothing to do.
#ifdef GLISK_FUZZ_TARGET
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    glisk::GLISK_FUZZ_TARGET({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
#endif
