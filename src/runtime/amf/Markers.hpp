#pragma once

#include <cstdint>

/// The byte that gives the type of each value.
namespace glisk::amf {

enum class Amf0 : std::uint8_t
{
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    XmlDocument = 0x0F,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11
};

enum class Amf3 : std::uint8_t
{
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B
};

/// AMF3 integers are signed and have 29 bits.
constexpr std::int32_t INTEGER_LIMIT = 1 << 28;

/// The low bits of the number that begins an AMF3 text, array or object. Without INLINE the rest of it is
/// the index of an earlier one.
constexpr std::uint32_t INLINE = 1;
constexpr std::uint32_t INLINE_TRAITS = 2;
constexpr std::uint32_t EXTERNALIZABLE = 4;
constexpr std::uint32_t DYNAMIC = 8;

} // namespace glisk::amf
