#pragma once

#include "runtime/amf/Amf.hpp"
#include "runtime/amf/Markers.hpp"

namespace glisk::amf {

/// Decodes one packet. A reference to an array or object is followed by reading its bytes again, which
/// charges the limits exactly as if it had been written out.
class Reader
{
public:
    explicit Reader(std::string_view packet) : m_bytes(packet) {}

    std::vector<Message> packet();

private:
    struct Traits
    {
        std::vector<std::string_view> members;
        bool isDynamic = false;
    };

    /// Where each value that can be referred to begins.
    using Offsets = std::vector<std::size_t>;
    using ReadValue = Value (Reader::*)(int depth);

    std::string_view take(std::size_t count);
    std::uint64_t fixed(std::size_t width);
    std::string_view counted(std::size_t width) { return take(fixed(width)); }
    double real();
    std::uint32_t u29();

    void countValue(int depth);
    std::string text(std::string_view bytes);
    void put(Value& map, std::string_view key, Value value);
    void remember(Offsets& table, std::size_t offset) const;
    Value reread(const Offsets& table, std::size_t index, ReadValue read, int depth);

    Value body();
    Value value0(int depth);
    Value container0(Amf0 type, int depth);

    Value value3(int depth);
    Value referable3(Amf3 type, std::size_t offset, int depth);
    std::string_view string3();
    Traits traits3(std::uint32_t header);
    Value array3(std::size_t count, int depth);
    Value object3(std::uint32_t header, int depth);
    void namedEntries3(Value& map, int depth);

    std::string_view m_bytes;
    std::size_t m_position = 0;
    std::size_t m_valueCount = 0;
    std::size_t m_textBytes = 0;
    bool m_isRereading = false;

    Offsets m_objects0;
    Offsets m_objects3;
    std::vector<std::string_view> m_strings;
    std::vector<Traits> m_traits;
};

} // namespace glisk::amf
