/*
 * Computes the check value afresh on each call, so it follows the access token last given to
 * initialize.
 */
#include "services/veska/VeskaSecurityMgr.hpp"

#include "framework/system/Config.hpp"
#include "runtime/io/Digest.hpp"

namespace glisk {

std::string VeskaSecurityMgr::getSecureKey() const
{
    return digest::sha256(Config::get("secureKey").toString() + "_" + m_accessToken);
}

} // namespace glisk
