/*
 * Stores a dynamic value as a kind, a number and optional heap content. Unset, flags and numbers
 * live in the number alone and have no content; the other kinds always have it, and many methods
 * tell the two groups apart by that pointer. Readers fall back to shared empty objects, while
 * writers first switch the kind through become(). Map lookups are linear scans, which keep the
 * entries in order.
 */
#include "runtime/core/Value.hpp"

#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {

// Only the member that matches the kind is filled; the others stay empty, so readers may look at
// them without checking the kind.
struct Value::Content
{
    std::string text;
    List list;
    Map map;
    Ref<Object> object;
};

namespace {

// One shared instance, whose address also marks a failed lookup.
const Value& unset()
{
    static const Value value;
    return value;
}

} // namespace

Value::Value() = default;
Value::Value(Kind kind, double number) : m_kind(kind), m_number(number) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(const std::vector<std::string>& texts) : Value(List(texts.begin(), texts.end())) {}
Value::~Value() = default;

Value::Value(std::string text)
{
    become(Kind::Text);
    m_content->text = std::move(text);
}

Value::Value(List list)
{
    become(Kind::List);
    m_content->list = std::move(list);
}

Value::Value(const Value& other)
    : m_kind(other.m_kind), m_number(other.m_number),
      m_content(other.m_content ? std::make_unique<Content>(*other.m_content) : nullptr)
{}

// Resets the source to a proper unset value; a text kind left without content would break the
// readers.
Value::Value(Value&& other) noexcept
    : m_kind(std::exchange(other.m_kind, Kind::Unset)), m_number(std::exchange(other.m_number, 0)),
      m_content(std::move(other.m_content))
{}

// The parameter is already a separate value, so assigning a value to itself, or one of its own
// entries to it, works although the old content is destroyed here.
Value& Value::operator=(Value other) noexcept
{
    m_kind = other.m_kind;
    m_number = other.m_number;
    m_content = std::move(other.m_content);
    return *this;
}

// Keeps the content when the kind already matches, otherwise drops it for an empty one. It always
// allocates, so it is only for the kinds that have content.
void Value::become(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    m_number = 0;
    m_content = std::make_unique<Content>();
}

Value Value::list(std::initializer_list<Value> items)
{
    return Value(List(items));
}

Value Value::map(std::initializer_list<std::pair<std::string, Value>> entries)
{
    Value result;
    result.become(Kind::Map);
    for (const auto& [key, value] : entries)
        result.set(key, value);
    return result;
}

Value Value::object(Ref<Object> object)
{
    Value result;
    // A null reference leaves the result unset.
    if (object) {
        result.become(Kind::Object);
        result.m_content->object = std::move(object);
    }
    return result;
}

bool Value::toBool() const
{
    if (isText())
        return !m_content->text.empty();
    // Having content is enough: empty lists and maps are true, and so is the text "0", by the test
    // above.
    return m_content || (m_number != 0 && !std::isnan(m_number));
}

double Value::toNumber() const
{
    if (isText())
        return parseNumber(m_content->text);
    return m_content ? std::nan("") : m_number;
}

int Value::toInt() const
{
    return glisk::toInt(toNumber());
}

std::string Value::toString() const
{
    switch (m_kind) {
    case Kind::Unset:
        return {};
    case Kind::Flag:
        return toBool() ? "true" : "false";
    case Kind::Number:
        return numberToString(m_number);
    case Kind::Text:
        return m_content->text;
    case Kind::List:
        // Nested lists flatten, since each item becomes text first: [1, [2, 3]] gives "1,2,3".
        return text::join(toStrings(), ",");
    default:
        return "[object Object]";
    }
}

std::vector<std::string> Value::toStrings() const
{
    std::vector<std::string> texts;
    for (const Value& item : items())
        texts.push_back(item.toString());
    return texts;
}

Ref<Object> Value::toObject() const
{
    return m_content ? m_content->object : nullptr;
}

const Value::List& Value::items() const
{
    static const List none;
    return m_content ? m_content->list : none;
}

const Value::Map& Value::entries() const
{
    static const Map none;
    return m_content ? m_content->map : none;
}

std::size_t Value::size() const
{
    // At least one of the two is empty, so the sum is the size of the one in use.
    return items().size() + entries().size();
}

bool Value::has(std::string_view key) const
{
    // Compares addresses, not values, so an entry that holds an unset value still counts as
    // present.
    return &(*this)[key] != &unset();
}

const Value& Value::operator[](std::string_view key) const
{
    for (const auto& [name, value] : entries()) {
        if (name == key)
            return value;
    }
    return unset();
}

const Value& Value::item(std::size_t index) const
{
    return index < items().size() ? items()[index] : unset();
}

Value& Value::slot(std::string_view key)
{
    become(Kind::Map);
    for (auto& [name, value] : m_content->map) {
        if (name == key)
            return value;
    }
    // Adding an entry can move the others, so a reference from an earlier call must not be kept
    // across this.
    return m_content->map.emplace_back(key, Value()).second;
}

// The value is taken by copy or move before slot() runs, so it may come from an entry of this same
// map.
void Value::set(std::string_view key, Value value)
{
    slot(key) = std::move(value);
}

void Value::erase(std::string_view key)
{
    if (isMap())
        std::erase_if(m_content->map,
                      [gone = std::string(key)](const auto& entry) { return entry.first == gone; });
}

void Value::push(Value item)
{
    become(Kind::List);
    m_content->list.push_back(std::move(item));
}

bool Value::operator==(const Value& other) const
{
    // Not-a-number differs from itself here too, so such a value is not equal even to its own
    // copy.
    if (m_kind != other.m_kind || m_number != other.m_number || size() != other.size())
        return false;
    if (!m_content)
        return true;
    const auto inOther = [&other](const auto& entry) {
        // has() keeps a missing key apart from one that is set to an unset value.
        return other.has(entry.first) && other[entry.first] == entry.second;
    };
    // Objects compare by identity. Checking one direction is enough for maps, as their sizes match
    // and set() never repeats a key.
    return m_content->text == other.m_content->text && toObject() == other.toObject() &&
           items() == other.items() && std::ranges::all_of(entries(), inOther);
}

} // namespace glisk
