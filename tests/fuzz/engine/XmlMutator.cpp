// Most changes to the bytes of an XML document only break its syntax. These keep it well-formed.
#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>

// The engine's own mutator of plain bytes, which libFuzzer supplies. It works in place and answers
// the new size, at most mostSize.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t mostSize);

namespace {

constexpr const char* NUMBERS[] = {"0",    "1",     "2",          "-1",      "0.5",  "45",
                                   "90",   "499",   "32768",      "-999999", "1e-4", "1e-30",
                                   "1e30", "1e300", "2147483647", "100%"};
constexpr const char* ATTRIBUTES[] = {
    "x",  "y",       "scale",         "scaleX",  "scaleY", "rotation", "alpha",        "from",
    "to", "frames",  "size",          "width",   "height", "opacity",  "stroke-width", "r",
    "fx", "leading", "letterSpacing", "maxChars"};

// Makes one random change to a parsed document. The document must have an element, because anyOf
// divides by the number of choices; a successful load with pugixml's default options ensures that.
class Mutation
{
public:
    Mutation(pugi::xml_document& document, unsigned seed)
        : m_random(seed), m_elements(document.select_nodes("//*")),
          m_attributes(document.select_nodes("//@*"))
    {}

    void apply()
    {
        pugi::xml_node element = anyOf(m_elements).node();
        pugi::xml_attribute attribute =
            m_attributes.empty() ? pugi::xml_attribute() : anyOf(m_attributes).attribute();
        // Cases 0 to 4 come up once in eight each, and the default three times in eight. Without
        // attributes the handle is null, and setting its value does nothing.
        switch (m_random() % 8) {
        case 0:
            return void(element.append_copy(anyOf(m_elements).node()));
        case 1:
            return void(element.parent().remove_child(element));
        case 2:
            return set(element, attribute.name(), attribute.value());
        case 3:
            return set(element, anyOf(ATTRIBUTES), anyOf(NUMBERS));
        case 4:
            return void(element.text().set(changed(element.child_value()).c_str()));
        default:
            return void(attribute.set_value(changed(attribute.value()).c_str()));
        }
    }

private:
    template <class Choices>
    auto anyOf(const Choices& choices) -> std::decay_t<decltype(choices[0])>
    {
        return choices[m_random() % std::size(choices)];
    }

    // The name and value are taken as strings because they may belong to the very attribute that
    // is removed first. Without the removal, an element could hold the same attribute twice, which
    // is not well-formed.
    static void set(pugi::xml_node element, const std::string& name, const std::string& value)
    {
        element.remove_attribute(name.c_str());
        element.append_attribute(name.c_str()).set_value(value.c_str());
    }

    std::string changed(std::string text)
    {
        // The search starts anywhere, so "12.5" may be replaced whole or only from the 2 on. If
        // the number runs to the end, the length becomes huge and replace stops at the end of the
        // text.
        const std::size_t number = text.find_first_of("0123456789", m_random() % (text.size() + 1));
        if (number != text.npos && m_random() % 4 != 0)
            return text.replace(number, text.find_first_not_of("0123456789.", number) - number,
                                anyOf(NUMBERS));
        const std::size_t size = text.size();
        // Gives the byte mutator 32 bytes of room to grow; the second resize cuts the text to what
        // it used.
        text.resize(size + 32);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
        return text;
    }

    std::minstd_rand m_random;
    pugi::xpath_node_set m_elements;
    pugi::xpath_node_set m_attributes;
};

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t mostSize,
                                               unsigned seed)
{
    pugi::xml_document document;
    // One seed in four changes plain bytes, so that broken syntax is tried too. Input that does
    // not parse has no other way.
    if (seed % 4 == 0 || !document.load_buffer(bytes, size))
        return LLVMFuzzerMutate(bytes, size, mostSize);
    Mutation(document, seed).apply();
    std::ostringstream written;
    document.save(written, "", pugi::format_raw | pugi::format_no_declaration);
    // The buffer holds only mostSize bytes, so a document that grew beyond that is cut.
    const std::string text = written.str().substr(0, mostSize);
    std::ranges::copy(text, bytes);
    return text.size();
}
