#include "fuzz/Targets.hpp"
#include "runtime/amf/Amf.hpp"
#include "runtime/core/Error.hpp"

namespace glisk {

void fuzzAmf(std::string_view bytes)
{
    std::string written;
    try {
        written = amf::encode(amf::decode(bytes));
    } catch (const Error&) {
        return;
    }
    // The bytes are compared because a value that holds not-a-number never equals itself.
    promise(amf::encode(amf::decode(written)) == written, "a packet changes when it is read and written");
}

} // namespace glisk
