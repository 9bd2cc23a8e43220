/*
 * Pins the bytes that the AMF encoder writes and the forms the decoder accepts, then feeds the
 * decoder input that it has to refuse. Packets are spelled as hexadecimal text, turned into bytes
 * and mostly wrapped in one fixed packet start, so that a case shows just the value it is about.
 * Refusal means throwing Error; any other exception fails a test.
 */
#include "runtime/amf/Amf.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/io/Json.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

// Blanks only group the digits for the reader. Each group needs an even number of digits, because
// the pairs are cut after the blanks are gone: "04 8100" gives the three bytes 04, 81 and 00.
std::string bytes(std::string_view hex)
{
    const std::string digits = text::replaceAll(hex, " ", "");
    std::string result;
    for (std::size_t at = 0; at < digits.size(); at += 2)
        result += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    return result;
}

/// No headers, and one message with empty names.
const std::string PACKET_START = bytes("0003 0000 0001 0000 0000");

Value decodeBody(const std::string& body)
{
    // The length ffffffff stands for an unknown body length, so a case need not count its own
    // bytes.
    return amf::decode(PACKET_START + bytes("ffffffff") + body).at(0).body;
}

std::string repeat(const std::string& piece, int count)
{
    std::string result;
    while (count-- > 0)
        result += piece;
    return result;
}

TEST(AmfTest, WritesEachValueInItsShortestForm)
{
    // Integers have 29 bits with a sign, in groups of seven with the high bit meaning that more
    // follows: 128 is 81 00. A fourth byte carries eight bits. From 268,435,456, which is 2 to the
    // 28th, a double is written instead. A text's length is doubled plus one, so the two bytes of
    // "é" give 05.
    const std::pair<Value, const char*> cases[] = {
        {Value(), "01"},
        {true, "03"},
        {127, "04 7f"},
        {128, "04 8100"},
        {16'384, "04 818000"},
        {2'097'151, "04 ffff7f"},
        {2'097'152, "04 80c08000"},
        {268'435'455, "04 bfffffff"},
        {268'435'456, "05 41b0000000000000"},
        {-1, "04 ffffffff"},
        {-268'435'456, "04 c0808000"},
        {0.5, "05 3fe0000000000000"},
        {"é", "06 05 c3a9"},
        {Value::map({{"a", Value::list({false, ""})}}), "0a 0b 01 0361 09 05 01 02 0601 01"},
    };
    for (const auto& [value, hex] : cases) {
        const std::string packet = amf::encode({{"", "", value}});
        // Skips the packet start and the four bytes of body length. The 11 that follows is the
        // AMF0 marker that switches to AMF3.
        EXPECT_EQ(packet.substr(PACKET_START.size() + 4), bytes("11") + bytes(hex)) << hex;
        EXPECT_EQ(amf::decode(packet).at(0).body, value) << hex;
    }
    // An empty name ends the list of members in AMF3, so an empty key cannot be written.
    EXPECT_THROW(amf::encode({{"", "", Value::map({{"", 1}})}}), Error);
}

TEST(AmfTest, ReadsTheFormsThatOtherWritersUse)
{
    const std::pair<const char*, const char*> cases[] = {
        // AMF0: an object and a reference to it; a typed object; an associative array and a date.
        {"0a 00000002 03 000161 0101 000009 07 0001", R"([{"a":true},{"a":true}])"},
        {"10 000143 000161 02000162 000009", R"({"a":"b"})"},
        {"08 00000009 000161 0b 4000000000000000 0000 000009", R"({"a":2})"},
        // AMF3: a sealed class, then its traits, a text and the first object by reference.
        {"11 09 07 01  0a 13 0343 0361 060362  0a 01 0604  0a 02", R"([{"a":"b"},{"a":"b"},{"a":"b"}])"},
        // Following a reference must not number the texts and objects behind it again.
        {"11 09 0b 01  09 03 01 060361  09 02  09 03 01 060362  09 04  0602",
         R"([["a"],["a"],["b"],["b"],"b"])"},
        {"11 09 03 0361 0401 01 0402", R"({"a":1,"0":2})"},
    };
    for (const auto& [hex, expected] : cases)
        EXPECT_EQ(json::encode(decodeBody(bytes(hex))), expected) << hex;

    // The packet carries a header named h ahead of its message. The header has to be read past,
    // and only the message comes back.
    const auto messages =
        amf::decode(bytes("0000 0001 000168 00 00000001 05  0001 000174 000172 00000001 05"));
    EXPECT_EQ(messages, (std::vector<amf::Message>{{"t", "r", {}}}));
}

TEST(AmfTest, RefusesHostileValues)
{
    // Each list holds the one before it twice.
    std::string doubling = bytes("11 09 51 01  09 01 01");
    // The outer list is object 0 and the empty list object 1, so each step refers to the object
    // made just before it, as index times two. The last of the 40 lists would unfold to 2 to the
    // 39th empty lists out of some 280 bytes.
    for (char index = 1; index < 40; ++index)
        doubling += bytes("09 05 01") + repeat({'\x09', static_cast<char>(index * 2)}, 2);
    std::string manyKeys = bytes("03");
    for (int key = 1000; key < 3000; ++key)
        manyKeys += bytes("0004") + std::to_string(key) + bytes("05");

    // Each row names part of its message, so a case refused for another reason still fails. In the
    // "too much text" row, 8f51 announces 1000 items and 818001 a text of 8192 bytes; 999
    // references to it would unfold about 10 KB into 8 million bytes.
    const std::pair<std::string, const char*> cases[] = {
        {bytes("11 06 02"), "leads nowhere"},
        {bytes("11 0a 05"), "leads nowhere"},
        {bytes("07 0000"), "leads nowhere"},
        {bytes("11 09 03 01 09 00"), "circular"},
        {bytes("0a 00000001 07 0000"), "circular"},
        {bytes("11") + repeat(bytes("09 03 01"), 10'000), "nested too deeply"},
        {bytes("11 09 ffffffff 01"), "ends too soon"},
        {bytes("0a ffffffff") + repeat(bytes("05"), 100'001), "too many values"},
        {doubling, "too many values"},
        {bytes("11 09 8f51 01 06 818001") + std::string(8192, 'x') + repeat(bytes("0600"), 999),
         "too much text"},
        {manyKeys, "too many keys"},
        {bytes("11 0a 07 0343"), "encoding of its own"},
        {std::string(amf::MAX_BYTES, '\5'), "too large"},
    };
    for (const auto& hostile : cases)
        EXPECT_THAT([&] { decodeBody(hostile.first); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(hostile.second)));
}

TEST(AmfTest, SurvivesCutAndDamagedPackets)
{
    const Value args =
        Value::map({{"score", 1'000'000}, {"friends", Value::list({"12", 0.5, Value::map()})}});
    const std::vector<amf::Message> messages{{"service.Proxy", "/1", Value::list({args})}};
    const std::string packet = amf::encode(messages);
    ASSERT_EQ(amf::decode(packet), messages);
    // Every proper beginning of the packet must be refused, the empty one included.
    for (std::size_t size = 0; size < packet.size(); ++size)
        EXPECT_THROW(amf::decode(packet.substr(0, size)), Error) << size;

    // The fixed seed repeats the same damage on each run. The new bytes lie between 0 and 17, the
    // range of the type markers up to the switch to AMF3, so damage often turns one kind of value
    // into another.
    Random random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = packet;
        for (int hit = 0; hit < 2; ++hit)
            damaged[static_cast<std::size_t>(random.next() * damaged.size())] =
                static_cast<char>(random.next() * 18);
        try {
            amf::decode(damaged);
        } catch (const Error&) {
            // Refusing is fine. Anything else thrown fails the test, as does a finding of the sanitizers.
        }
    }
}

} // namespace
} // namespace glisk
