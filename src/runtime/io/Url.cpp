#include "runtime/io/Url.hpp"

#include "runtime/core/Text.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <memory>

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
    return encodeAllBut(text, "-._~");
}

std::string escapeUnsafe(std::string_view address)
{
    return encodeAllBut(address, "-._~:/?#[]@!$&'()*+,;=%");
}

std::string decode(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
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
    const std::string_view name = address.substr(0, address.find(':'));
    const bool isScheme = !name.empty() && name.size() < address.size() && isLetter(name.front()) &&
                          std::ranges::all_of(name, [](char c) { return isAlphanumericOr(c, "+-."); });
    return isScheme ? text::lower(name) : "";
}

// Read by the parser that makes the request, so that the two cannot disagree.
std::string host(std::string_view address)
{
    const std::string name = scheme(address);
    if ((name != "http" && name != "https") || !address.substr(name.size()).starts_with("://"))
        return {};
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, escapeUnsafe(address).c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK)
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(part, curl_free);
    return text::lower(part);
}

bool isHttp(std::string_view address)
{
    return !host(address).empty();
}

bool isLoopback(std::string_view address)
{
    const std::string name = host(address);
    const auto numbers = text::split(name, ".");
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
