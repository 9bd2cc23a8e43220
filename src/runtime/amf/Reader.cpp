/*
 * Turns the bytes of an AMF packet into messages, with one cursor that take() moves along. Each
 * body starts as AMF0 and may switch to AMF3; the value readers choose by a marker byte and
 * recurse through the container readers. Reference tables last for one body, while the counts of
 * values and text run on through the packet. Malformed input or a passed limit throws Error, and
 * no messages come back.
 */
#include "runtime/amf/Reader.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Text.hpp"

#include <bit>
#include <utility>

namespace glisk::amf {
namespace {

void require(bool condition, const char* problem)
{
    if (!condition)
        throw Error("AMF: {}", problem);
}

template <class T>
const T& referredTo(const std::vector<T>& table, std::size_t index)
{
    require(index < table.size(), "a reference leads nowhere");
    return table[index];
}

} // namespace

std::vector<Message> decode(std::string_view packet)
{
    require(packet.size() <= MAX_BYTES, "the packet is too large");
    return Reader(packet).packet();
}

std::vector<Message> Reader::packet()
{
    const auto version = fixed(2);
    require(version == 0 || version == 3, "not a packet");
    // Headers are decoded just to find where they end, as their length may be unknown. They still
    // use up the limits.
    for (auto headers = fixed(2); headers > 0; --headers) {
        counted(2); // Its name, and whether it must be understood.
        take(1);
        body();
    }
    std::vector<Message> messages;
    // Braces evaluate their parts from left to right, so the two texts and the body are read in
    // packet order.
    for (auto count = fixed(2); count > 0; --count)
        messages.push_back({text(counted(2)), text(counted(2)), body()});
    return messages;
}

Value Reader::body()
{
    take(4); // The length, which writers are free to leave unknown.
    // References count from the start of their own body, so entries left from the previous one
    // would shift the indexes.
    m_objects0.clear();
    m_objects3.clear();
    m_strings.clear();
    m_traits.clear();
    return value0(0);
}

std::string_view Reader::take(std::size_t count)
{
    // The cursor stays within the packet, so this subtraction cannot wrap, as adding a huge count
    // to the cursor might.
    require(count <= m_bytes.size() - m_position, "the packet ends too soon");
    return m_bytes.substr(std::exchange(m_position, m_position + count), count);
}

std::uint64_t Reader::fixed(std::size_t width)
{
    std::uint64_t number = 0;
    // The first byte is the highest: 01 02 gives 258. The cast prevents sign extension where char
    // is signed.
    for (const char byte : take(width))
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

double Reader::real()
{
    return std::bit_cast<double>(fixed(8));
}

// Three bytes give seven bits each while their top bit says that more follow, and a fourth gives
// all eight: 29 in total. The bytes 81 00 make 1 << 7 = 128.
std::uint32_t Reader::u29()
{
    std::uint32_t number = 0;
    for (int index = 0; index < 3; ++index) {
        const auto byte = static_cast<std::uint32_t>(fixed(1));
        number = number << 7 | (byte & 0x7F);
        if (byte < 0x80)
            return number;
    }
    return number << 8 | static_cast<std::uint32_t>(fixed(1));
}

// Values read again through a reference pass here too, so a circle of references ends at
// MAX_DEPTH, and a small packet that unfolds into a huge tree ends at MAX_VALUES.
void Reader::countValue(int depth)
{
    require(depth <= MAX_DEPTH, "values are circular or nested too deeply");
    require(++m_valueCount <= MAX_VALUES, "too many values");
}

std::string Reader::text(std::string_view bytes)
{
    // Counted per use, since many short references can repeat one long string.
    m_textBytes += bytes.size();
    require(m_textBytes <= MAX_BYTES, "too much text");
    return text::valid(bytes);
}

void Reader::put(Value& map, std::string_view key, Value value)
{
    require(map.size() < MAX_KEYS_OF_A_MAP, "a map has too many keys");
    map.set(text(key), std::move(value));
}

// A value being read again already has its entry; a second one would shift the indexes of later
// values.
void Reader::remember(Offsets& table, std::size_t offset) const
{
    if (!m_isRereading)
        table.push_back(offset);
}

Value Reader::reread(const Offsets& table, std::size_t index, ReadValue read, int depth)
{
    // The index is checked before the cursor moves. Rereads nest, so the old flag is put back
    // rather than cleared.
    const std::size_t position = std::exchange(m_position, referredTo(table, index));
    const bool wasRereading = std::exchange(m_isRereading, true);
    Value value = (this->*read)(depth);
    m_position = position;
    m_isRereading = wasRereading;
    return value;
}

Value Reader::value0(int depth)
{
    countValue(depth);
    switch (const auto type = static_cast<Amf0>(fixed(1))) {
    case Amf0::Null:
    case Amf0::Undefined:
        return {};
    case Amf0::Boolean:
        return fixed(1) != 0;
    case Amf0::Number:
        return real();
    case Amf0::Date: {
        const double millis = real();
        take(2); // A time zone, which the format does not use.
        return millis;
    }
    case Amf0::String:
        return text(counted(2));
    case Amf0::LongString:
    case Amf0::XmlDocument:
        return text(counted(4));
    case Amf0::Object:
    case Amf0::TypedObject:
    case Amf0::EcmaArray:
    case Amf0::StrictArray:
        // This is the offset of the marker, where value0() must start again. Recording it before
        // the contents gives an outer object the lower index and lets its members refer to it.
        remember(m_objects0, m_position - 1);
        return container0(type, depth + 1);
    case Amf0::Reference:
        return reread(m_objects0, fixed(2), &Reader::value0, depth);
    case Amf0::SwitchToAmf3:
        return value3(depth);
    default:
        throw Error("AMF: unsupported AMF0 type {}", static_cast<int>(type));
    }
}

Value Reader::container0(Amf0 type, int depth)
{
    if (type == Amf0::StrictArray) {
        // The count may claim four billion, so nothing is reserved for it; each element takes at
        // least a byte, which ends a false count early.
        Value list = Value::list();
        for (auto count = fixed(4); count > 0; --count)
            list.push(value0(depth));
        return list;
    }
    if (type == Amf0::TypedObject)
        counted(2); // The class name.
    if (type == Amf0::EcmaArray)
        take(4); // The count is only a hint.

    Value map = Value::map();
    for (auto key = counted(2); !key.empty(); key = counted(2))
        put(map, key, value0(depth));
    require(static_cast<Amf0>(fixed(1)) == Amf0::ObjectEnd, "an object has no end");
    return map;
}

Value Reader::value3(int depth)
{
    countValue(depth);
    switch (const auto type = static_cast<Amf3>(fixed(1))) {
    case Amf3::Undefined:
    case Amf3::Null:
        return {};
    case Amf3::False:
    case Amf3::True:
        return type == Amf3::True;
    case Amf3::Integer: {
        const auto number = static_cast<std::int32_t>(u29());
        // Numbers from INTEGER_LIMIT up stand for negative ones: 2 * INTEGER_LIMIT - 1 becomes -1.
        return number < INTEGER_LIMIT ? number : number - 2 * INTEGER_LIMIT;
    }
    case Amf3::Double:
        return real();
    case Amf3::String:
        return text(string3());
    case Amf3::XmlDocument:
    case Amf3::Xml:
    case Amf3::Date:
    case Amf3::Array:
    case Amf3::Object:
        return referable3(type, m_position - 1, depth);
    default:
        throw Error("AMF: unsupported AMF3 type {}", static_cast<int>(type));
    }
}

// The low bit of the header tells inline contents from a reference, and the rest is a length or an
// index: 7 announces three items, 6 refers to entry 3. A reference takes the type found at its
// entry, whatever its own marker said.
Value Reader::referable3(Amf3 type, std::size_t offset, int depth)
{
    const std::uint32_t header = u29();
    if (!(header & INLINE))
        return reread(m_objects3, header >> 1, &Reader::value3, depth);

    remember(m_objects3, offset);
    switch (type) {
    case Amf3::Date:
        return real();
    case Amf3::Array:
        return array3(header >> 1, depth + 1);
    case Amf3::Object:
        return object3(header, depth + 1);
    default:
        return text(take(header >> 1));
    }
}

std::string_view Reader::string3()
{
    const std::uint32_t header = u29();
    if (!(header & INLINE))
        return referredTo(m_strings, header >> 1);
    const std::string_view bytes = take(header >> 1);
    // Empty strings have no entry in the table; adding them would shift later indexes.
    if (!bytes.empty() && !m_isRereading)
        m_strings.push_back(bytes);
    return bytes;
}

// Returns a copy, because nested objects may add to m_traits and move its entries while the caller
// still walks the members.
Reader::Traits Reader::traits3(std::uint32_t header)
{
    if (!(header & INLINE_TRAITS))
        return referredTo(m_traits, header >> 2);
    require(!(header & EXTERNALIZABLE), "an object has an encoding of its own");
    const std::size_t memberCount = header >> 4;
    require(memberCount <= MAX_KEYS_OF_A_MAP, "a map has too many keys");

    string3(); // The class name.
    Traits traits{.isDynamic = (header & DYNAMIC) != 0};
    while (traits.members.size() < memberCount)
        traits.members.push_back(string3());
    if (!m_isRereading)
        m_traits.push_back(traits);
    return traits;
}

Value Reader::array3(std::size_t count, int depth)
{
    Value array = Value::list();
    namedEntries3(array, depth);
    for (std::size_t index = 0; index < count; ++index) {
        // Named entries may have turned the list into a map; the numbered ones then get the keys
        // "0", "1" and so on.
        if (array.isMap())
            put(array, std::to_string(index), value3(depth));
        else
            array.push(value3(depth));
    }
    return array;
}

Value Reader::object3(std::uint32_t header, int depth)
{
    const Traits traits = traits3(header);
    Value map = Value::map();
    for (const std::string_view member : traits.members)
        put(map, member, value3(depth));
    if (traits.isDynamic)
        namedEntries3(map, depth);
    return map;
}

void Reader::namedEntries3(Value& map, int depth)
{
    for (auto key = string3(); !key.empty(); key = string3())
        put(map, key, value3(depth));
}

} // namespace glisk::amf
