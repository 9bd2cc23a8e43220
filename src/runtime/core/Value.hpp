#pragma once

#include "runtime/core/Object.hpp"

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace glisk {

/// Dynamic data: settings, the key-value store, the wire. Copies are deep, except of an object.
/// Reading never fails: what is absent or of another kind reads as unset or empty.
class Value
{
public:
    enum class Kind
    {
        Unset,
        Flag,
        Number,
        Text,
        List,
        Map,
        Object
    };

    using List = std::vector<Value>;
    /// Entries in the order they were first set.
    using Map = std::vector<std::pair<std::string, Value>>;

    Value();
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);
    Value(List list);
    Value(const std::vector<std::string>& texts);

    template <class T>
    Value(T scalar) requires std::is_arithmetic_v<T>
        : Value(std::same_as<T, bool> ? Kind::Flag : Kind::Number, static_cast<double>(scalar))
    {}

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    static Value list(std::initializer_list<Value> items = {});
    static Value map(std::initializer_list<std::pair<std::string, Value>> entries = {});
    /// Holds an object for use inside the process; it is never stored or sent.
    static Value object(Ref<Object> object);

    Kind kind() const { return m_kind; }
    bool isSet() const { return m_kind != Kind::Unset; }
    bool isFlag() const { return m_kind == Kind::Flag; }
    bool isNumber() const { return m_kind == Kind::Number; }
    bool isText() const { return m_kind == Kind::Text; }
    bool isList() const { return m_kind == Kind::List; }
    bool isMap() const { return m_kind == Kind::Map; }

    /// False for unset, false, 0, not-a-number and the empty text.
    bool toBool() const;
    /// Unset gives 0; text is read by parseNumber; lists, maps and objects give not-a-number.
    double toNumber() const;
    int toInt() const;
    /// Unset gives the empty text; a list joins its items with commas.
    std::string toString() const;
    /// The items of a list, each as text.
    std::vector<std::string> toStrings() const;
    Ref<Object> toObject() const;

    const List& items() const;
    const Map& entries() const;
    /// The number of items or entries.
    std::size_t size() const;
    bool has(std::string_view key) const;
    const Value& operator[](std::string_view key) const;
    /// Unset past the end.
    const Value& item(std::size_t index) const;

    /// The entry to write to, made when missing. Anything but a map first becomes an empty one.
    Value& slot(std::string_view key);
    void set(std::string_view key, Value value);
    void erase(std::string_view key);
    /// Appends an item. Anything but a list first becomes an empty one.
    void push(Value item);

    /// Same kind and content; the order of a map's entries does not matter.
    bool operator==(const Value& other) const;

private:
    struct Content;

    Value(Kind kind, double number);
    void become(Kind kind);

    Kind m_kind = Kind::Unset;
    double m_number = 0;
    std::unique_ptr<Content> m_content;
};

} // namespace glisk
