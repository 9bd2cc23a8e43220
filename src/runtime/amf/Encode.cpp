/*
 * Turns messages into one binary packet by appending to a byte string. After a short packet
 * header, each message gives its target, its response name and its body, each with its length in
 * front. Values inside a body are written recursively in AMF3, behind an AMF0 marker that
 * announces the switch.
 */
#include "runtime/amf/Amf.hpp"
#include "runtime/amf/Markers.hpp"
#include "runtime/core/Error.hpp"

#include <bit>
#include <cmath>

namespace glisk::amf {
namespace {

constexpr int PACKET_VERSION = 3;

/// Writes no references: they save little here, and every reader understands the plain form.
class Writer
{
public:
    std::string bytes;

    // Writes the highest byte first: fixed(300, 2) gives 01 2C. The cast keeps the low eight bits
    // of each shifted number.
    void fixed(std::uint64_t number, int width)
    {
        for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
            bytes += static_cast<char>(number >> shift);
    }

    void counted(std::string_view text, int width)
    {
        // Whatever is left after the shift does not fit the length field: two bytes allow 65,535.
        // Without the test the length would be cut short while the text went out whole, and the
        // reader would lose its place.
        if (text.size() >> width * 8)
            throw Error("AMF: a text of {} bytes is too long", text.size());
        fixed(text.size(), width);
        bytes += text;
    }

    /// Gateways expect the list of arguments itself in AMF0.
    void body(const Value& content)
    {
        if (!content.isList())
            return wrapped(content);
        marker(Amf0::StrictArray);
        fixed(content.size(), 4);
        // The switch to AMF3 holds for one value, so each argument needs its own.
        for (const Value& item : content.items())
            wrapped(item);
    }

private:
    void marker(auto type) { bytes += static_cast<char>(type); }

    void wrapped(const Value& content)
    {
        marker(Amf0::SwitchToAmf3);
        value(content);
    }

    /// Seven bits a byte, the high bit saying that more follow; a fourth byte has eight.
    void u29(std::size_t number)
    {
        // Three bytes of seven bits reach 2,097,151; larger numbers take four. As an example, 300
        // becomes 82 2C: 2 with the high bit set, then the remaining 44.
        const bool hasFourBytes = number >= 1 << 21;
        const int lastBits = hasFourBytes ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            // Leading zero groups are left out of the short forms. The four-byte form writes them
            // too, since the reader knows the eight-bit last byte only by its position.
            if (hasFourBytes || number >> shift)
                bytes += static_cast<char>(number >> shift | 0x80);
        }
        bytes += static_cast<char>(number & ((1u << lastBits) - 1));
    }

    void string(std::string_view text)
    {
        // The length sits above the INLINE bit, so "abc" begins with 7. An empty text is the
        // single byte 01, which list() and map() use as an end mark.
        u29(text.size() << 1 | INLINE);
        bytes += text;
    }

    void number(double real)
    {
        // Whole numbers from -268,435,456 to 268,435,455 go as integers. Fractions, larger
        // numbers, infinities and NaN, which equals nothing, go as doubles.
        if (real == std::trunc(real) && real >= -INTEGER_LIMIT && real < INTEGER_LIMIT) {
            marker(Amf3::Integer);
            // The mask keeps 29 bits in two's complement, so -1 is written as FF FF FF FF.
            u29(static_cast<std::size_t>(static_cast<std::int32_t>(real) & (2 * INTEGER_LIMIT - 1)));
        } else {
            marker(Amf3::Double);
            fixed(std::bit_cast<std::uint64_t>(real), 8);
        }
    }

    void list(const Value::List& items)
    {
        marker(Amf3::Array);
        u29(items.size() << 1 | INLINE);
        // Ends the named entries, of which there are none; it must come before the items.
        string("");
        for (const Value& item : items)
            value(item);
    }

    void map(const Value::Map& entries)
    {
        marker(Amf3::Object);
        // No fixed members are announced, so each entry carries its own key. The empty text that
        // follows is the class name, which makes this a plain object.
        u29(INLINE | INLINE_TRAITS | DYNAMIC);
        string("");
        for (const auto& [key, entry] : entries) {
            // An empty key marks the end of the object, so the reader would stop there and take
            // the entry's value for something else.
            if (key.empty())
                throw Error("AMF: a map cannot have an empty key");
            string(key);
            value(entry);
        }
        string("");
    }

    void value(const Value& content)
    {
        switch (content.kind()) {
        case Value::Kind::Unset:
        case Value::Kind::Object:
            return marker(Amf3::Null);
        case Value::Kind::Flag:
            return marker(content.toBool() ? Amf3::True : Amf3::False);
        case Value::Kind::Number:
            return number(content.toNumber());
        case Value::Kind::Text:
            marker(Amf3::String);
            return string(content.toString());
        case Value::Kind::List:
            return list(content.items());
        case Value::Kind::Map:
            return map(content.entries());
        }
    }
};

} // namespace

std::string encode(const std::vector<Message>& messages)
{
    Writer packet;
    packet.fixed(PACKET_VERSION, 2);
    packet.fixed(0, 2); // No headers.
    packet.fixed(messages.size(), 2);
    for (const Message& message : messages) {
        // The body gets a writer of its own because its length has to be known before its first
        // byte is added to the packet.
        Writer body;
        body.body(message.body);
        packet.counted(message.target, 2);
        packet.counted(message.response, 2);
        packet.counted(body.bytes, 4);
    }
    if (packet.bytes.size() > MAX_BYTES)
        throw Error("AMF: the packet is larger than {} bytes", MAX_BYTES);
    // A member is not moved by a plain return, so without the move the whole packet would be
    // copied.
    return std::move(packet.bytes);
}

} // namespace glisk::amf
