#pragma once

#include "runtime/core/Value.hpp"

/// The remoting wire format: AMF0 packets, written with AMF3 values and read with either kind.
namespace glisk::amf {

constexpr const char* CONTENT_TYPE = "application/x-amf";

/// What a reply adds to its request's `response` to make its own `target`.
constexpr const char* ON_RESULT = "/onResult";
constexpr const char* ON_STATUS = "/onStatus";

/// The limits of one packet. What a reference stands for counts again each time, so a small packet cannot
/// grow past them either.
constexpr std::size_t MAX_BYTES = 4 << 20;
constexpr std::size_t MAX_VALUES = 100'000;
constexpr std::size_t MAX_KEYS_OF_A_MAP = 1024;
constexpr int MAX_DEPTH = 64;

struct Message
{
    /// In a request, the remote procedure.
    std::string target;
    /// In a request, the name under which the reply is expected, such as "/1".
    std::string response;
    /// In a request, the list of arguments.
    Value body;

    bool operator==(const Message&) const = default;
};

/// Unset and objects become null. Throws Error for a map with an empty key, and for a packet too large.
std::string encode(const std::vector<Message>& messages);

/// Headers are skipped. Typed objects become plain maps, dates their milliseconds, XML its text, and an array
/// with named entries a map. Throws Error for anything malformed, circular or beyond the limits, and for
/// byte arrays, vectors, dictionaries and objects with an encoding of their own.
std::vector<Message> decode(std::string_view packet);

} // namespace glisk::amf
