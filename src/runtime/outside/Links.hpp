#pragma once

#include <string>

namespace glisk {

/// Hands addresses to the browser or to another application. Use openLink() and canOpenLink(), which let
/// only http, https, fb and twitter addresses through.
class Links
{
public:
    virtual ~Links() = default;

    /// Whether some application takes the address.
    virtual bool canOpen(const std::string& address) = 0;
    /// Must not go through a shell. False when it could not be opened.
    virtual bool open(const std::string& address) = 0;
};

bool canOpenLink(const std::string& address);

/// Percent-encodes the characters that no address may hold. A link that is refused or cannot be opened
/// is logged and answers false.
bool openLink(const std::string& address);

} // namespace glisk
