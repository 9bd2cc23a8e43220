#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glisk::url {

/// Percent-encodes all but letters, digits and "-._~", which makes any text safe as one part of an address.
std::string encode(std::string_view text);
/// Percent-encodes only what no address may hold, such as blanks, quotes and control characters.
std::string escapeUnsafe(std::string_view address);
/// A malformed escape stays as it is, and so does "+".
std::string decode(std::string_view text);

/// In lower case, without its colon; empty for a relative address or a path.
std::string scheme(std::string_view address);
/// An http or https address, taken apart as a request needs it.
struct HttpAddress
{
    /// "http" or "https".
    std::string scheme;
    /// Still percent-encoded; empty when there are none.
    std::string credentials;
    /// In lower case; an IPv6 address keeps its brackets.
    std::string host;
    int port = 0;
    /// The path and query, beginning with "/", without the fragment.
    std::string target;

    /// The scheme, host and port, as in "https://a.example:8443".
    std::string origin() const;
};

/// Nothing for an address that is not a well-formed http or https one. Unsafe characters are escaped first.
std::optional<HttpAddress> parseHttp(std::string_view address);
/// Where `reference`, as a redirect gives it, leads from the http or https address `base`.
std::string resolve(std::string_view base, std::string_view reference);

/// The host of an http or https address, in lower case; empty for any other, and for a malformed one.
std::string host(std::string_view address);

/// Whether it is a well-formed http or https address.
bool isHttp(std::string_view address);
/// Whether it is an http or https address of this machine.
bool isLoopback(std::string_view address);

/// The address as a log may show it: without its credentials, query and fragment.
std::string forLog(std::string_view address);

} // namespace glisk::url
