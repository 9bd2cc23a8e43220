/*
 * Takes addresses apart, escapes them and joins them, working on text alone. parseHttp() is the
 * core: host(), isHttp(), isLoopback() and resolve() build on it, so they agree on what a valid
 * http or https address is. It escapes its input first, so the parts it returns are already
 * escaped. Invalid input gives an empty result and not an exception.
 */
#include "runtime/io/Url.hpp"

#include "runtime/core/Text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace glisk::url {
namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAlphanumericOr(char c, std::string_view others)
{
    return isLetter(c) || (c >= '0' && c <= '9') || others.find(c) != std::string_view::npos;
}

std::string encodeAllBut(std::string_view text, std::string_view kept)
{
    std::string encoded;
    for (const char c : text) {
        if (isAlphanumericOr(c, kept))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace

std::string encode(std::string_view text)
{
    // The slash is escaped too, so "a/b" becomes "a%2Fb" and can serve as a single file name.
    return encodeAllBut(text, "-._~");
}

std::string escapeUnsafe(std::string_view address)
{
    // The percent sign is kept so that existing escapes are not escaped twice: "a b%20c" becomes
    // "a%20b%20c".
    return encodeAllBut(address, "-._~:/?#[]@!$&'()*+,;=%");
}

std::string decode(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must be there and be hexadecimal. Otherwise, as in "%4" at the end or "%zz",
        // the percent sign is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string scheme(std::string_view address)
{
    // Without a colon the name is the whole address, which the size test below rejects. "a/b:c"
    // has no scheme because of the slash, while "localhost:80" has the scheme "localhost".
    const std::string_view name = address.substr(0, address.find(':'));
    const bool isScheme = !name.empty() && name.size() < address.size() && isLetter(name.front()) &&
                          std::ranges::all_of(name, [](char c) { return isAlphanumericOr(c, "+-."); });
    return isScheme ? text::lower(name) : "";
}

namespace {

/// Letters, digits and the few marks that a host name may hold; percent escapes are refused.
bool isHostName(std::string_view name)
{
    return !name.empty() && std::ranges::all_of(name, [](char c) { return isAlphanumericOr(c, "-._~"); });
}

/// An IPv6 address in its brackets: hexadecimal digits, colons, and dots for an IPv4 tail.
bool isBracketedIp(std::string_view name)
{
    const auto isPart = [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
    };
    return name.size() > 2 && name.front() == '[' && name.back() == ']' &&
           std::ranges::all_of(name.substr(1, name.size() - 2), isPart);
}

std::optional<int> portOf(std::string_view digits, int fallback)
{
    // "host:" with nothing after the colon takes the fallback. "80a", "0" and "70000" give
    // nothing, which makes the whole address invalid.
    if (digits.empty())
        return fallback;
    int port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (error != std::errc() || end != digits.data() + digits.size() || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

} // namespace

std::string HttpAddress::origin() const
{
    const bool isDefault = port == (scheme == "https" ? 443 : 80);
    return isDefault ? fmt::format("{}://{}", scheme, host) : fmt::format("{}://{}:{}", scheme, host, port);
}

std::optional<HttpAddress> parseHttp(std::string_view address)
{
    const std::string escaped = escapeUnsafe(address);
    HttpAddress parts{.scheme = scheme(escaped)};
    if ((parts.scheme != "http" && parts.scheme != "https") ||
        !std::string_view(escaped).substr(parts.scheme.size()).starts_with("://"))
        return std::nullopt;
    const std::size_t start = parts.scheme.size() + 3;
    const std::size_t end = std::min(escaped.find_first_of("/?#", start), escaped.size());
    std::string_view authority = std::string_view(escaped).substr(start, end - start);
    // The last "@" separates the credentials, so one inside a password does not end up in the
    // host.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        parts.credentials = authority.substr(0, at);
        authority.remove_prefix(at + 1);
    }
    // An IPv6 address has colons of its own, so only a colon after the closing bracket starts a
    // port: "[::1]" has none, "[::1]:81" has 81.
    const std::size_t bracket = authority.rfind(']');
    const std::size_t colon = authority.rfind(':');
    const bool hasPort =
        colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket);
    parts.host = text::lower(authority.substr(0, hasPort ? colon : authority.size()));
    const auto port = portOf(hasPort ? authority.substr(colon + 1) : "", parts.scheme == "https" ? 443 : 80);
    if (!port || !(isHostName(parts.host) || isBracketedIp(parts.host)))
        return std::nullopt;
    parts.port = *port;
    // Without a "#" the length is huge and substr() stops at the end of the text.
    parts.target = escaped.substr(end, escaped.find('#', end) - end);
    if (!parts.target.starts_with('/'))
        parts.target.insert(0, "/");
    return parts;
}

std::string resolve(std::string_view base, std::string_view reference)
{
    const auto from = parseHttp(base);
    if (!scheme(reference).empty() || !from)
        return std::string(reference);
    if (reference.starts_with("//"))
        return from->scheme + ":" + std::string(reference);
    const std::string_view path = std::string_view(from->target).substr(0, from->target.find('?'));
    if (reference.starts_with('/'))
        return from->origin() + std::string(reference);
    if (reference.empty() || reference.starts_with('?'))
        return from->origin() + std::string(path) + std::string(reference);
    return from->origin() + std::string(path.substr(0, path.rfind('/') + 1)) + std::string(reference);
}

std::string host(std::string_view address)
{
    const auto parts = parseHttp(address);
    return parts ? parts->host : "";
}

bool isHttp(std::string_view address)
{
    return !host(address).empty();
}

bool isLoopback(std::string_view address)
{
    const std::string name = host(address);
    const auto numbers = text::split(name, ".");
    // Requiring four numeric parts keeps out names that merely begin like an address, such as
    // "127.0.0.example".
    return name == "localhost" || name == "[::1]" ||
           (numbers.size() == 4 && numbers.front() == "127" && std::ranges::all_of(numbers, text::isDigits));
}

std::string forLog(std::string_view address)
{
    std::string shown(address.substr(0, address.find_first_of("?#")));
    if (const auto slashes = shown.find("://"); slashes != std::string::npos) {
        const std::size_t start = slashes + 3;
        const std::size_t at = shown.rfind('@', shown.find('/', start));
        if (at != std::string::npos && at >= start)
            shown.erase(start, at + 1 - start);
    }
    return shown;
}

} // namespace glisk::url
