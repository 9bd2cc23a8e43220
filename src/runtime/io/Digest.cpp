/*
 * Hashes bytes in one call to OpenSSL and spells the result in hexadecimal, with both public
 * functions differing only in the method they pass.
 */
#include "runtime/io/Digest.hpp"

#include "runtime/core/Error.hpp"

#include <openssl/evp.h>

namespace glisk::digest {
namespace {

std::string hexDigest(const EVP_MD* method, std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, method, nullptr))
        throw Error("The system's OpenSSL refuses the digest {}", EVP_MD_get0_name(method));
    std::string hex;
    // Two digits per byte keep leading zeros: 10 becomes "0a", so MD5 gives 32 characters and
    // SHA-256 gives 64.
    for (unsigned i = 0; i < size; ++i)
        hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

} // namespace

std::string md5(std::string_view bytes)
{
    return hexDigest(EVP_md5(), bytes);
}

std::string sha256(std::string_view bytes)
{
    return hexDigest(EVP_sha256(), bytes);
}

} // namespace glisk::digest
