/*
 * Reads a fixture whole from a folder fixed at build time, in binary mode so that no line ends are
 * converted.
 */
#include "support/Fixtures.hpp"

#include "runtime/core/Error.hpp"

#include <fstream>
#include <sstream>

namespace glisk {

std::string readFixture(const std::string& name)
{
    const std::ifstream file(GLISK_FIXTURES "/" + name, std::ios::binary);
    if (!file)
        throw Error("There is no fixture {}", name);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace glisk
