#pragma once

#include <string>
#include <string_view>

/// Digests in lower-case hexadecimal.
namespace glisk::digest {

std::string md5(std::string_view bytes);
std::string sha256(std::string_view bytes);

} // namespace glisk::digest
