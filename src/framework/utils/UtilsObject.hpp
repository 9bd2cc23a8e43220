#pragma once

#include "runtime/core/Value.hpp"
#include "runtime/library/Class.hpp"

namespace glisk {

class DisplayObject;

/// Functions over maps and classes.
class UtilsObject
{
public:
    /// Whether the first argument goes before the second.
    template <class T>
    using Before = std::function<bool(const T&, const T&)>;

    UtilsObject() = delete;

    static bool isEmpty(const Value& map) { return map.entries().empty(); }
    static int size(const Value& map) { return static_cast<int>(map.entries().size()); }
    /// Unset for an empty map.
    static Value first(const Value& map);
    /// One "key : value" line for each entry, or "empty".
    static std::string toString(const Value& map);
    /// Both are in the map's own order unless an order is given.
    static std::vector<std::string> getKeys(const Value& map, const Before<std::string>& before = nullptr);
    static Value::List getValues(const Value& map, const Before<Value>& before = nullptr);
    /// A Value shares none of its lists and maps, so either copy is independent at every level.
    static Value cloneObject(const Value& map) { return map; }
    static Value cloneObjectRecursive(const Value& value) { return value; }

    /// "C" and "a.b" for the class "a.b.C".
    static std::string getClassName(const Class& type);
    static std::string getPackageName(const Class& type);
    static const Class* getClass(const DisplayObject& object);

    /// Whether `child` is `parent` or derives from it.
    static bool doesInherits(const Class& child, const Class& parent);
    /// The first of `parents` that `child` inherits from, or null.
    static const Class* doesInheritsList(const Class& child, const std::vector<const Class*>& parents);
    template <class Interface>
    static bool doesImplement(const Class& type)
    {
        return as<Interface>(type.allocate()) != nullptr;
    }

    /// The object's text form and a number that no other call gives.
    static std::string generateHashCode(const DisplayObject& object);
};

} // namespace glisk
