#pragma once

#include <string>

namespace glisk {

/// The check value by which the game server recognises this client's calls.
class VeskaSecurityMgr
{
public:
    void initialize(std::string accessToken) { m_accessToken = std::move(accessToken); }

    /// The SHA-256 digest of the setting "secureKey", "_" and the access token.
    std::string getSecureKey() const;

private:
    std::string m_accessToken;
};

} // namespace glisk
