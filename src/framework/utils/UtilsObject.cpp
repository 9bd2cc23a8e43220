/*
 * Reads maps through their entry list and answers questions about classes and their names. The map
 * functions copy keys or values into new lists and leave the map alone. The inheritance tests work
 * on an instance that they allocate for the purpose.
 */
#include "framework/utils/UtilsObject.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/DisplayObject.hpp"

#include <algorithm>

namespace glisk {

Value UtilsObject::first(const Value& map)
{
    // The empty case is handled first, since front() of an empty list is undefined.
    return isEmpty(map) ? Value() : map.entries().front().second;
}

std::string UtilsObject::toString(const Value& map)
{
    std::vector<std::string> lines;
    for (const auto& [key, value] : map.entries())
        lines.push_back(key + " : " + value.toString());
    return lines.empty() ? "empty" : text::join(lines, "\n");
}

std::vector<std::string> UtilsObject::getKeys(const Value& map, const Before<std::string>& before)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : map.entries())
        keys.push_back(key);
    // Without an order the list is returned as collected. The stable sort keeps keys that compare
    // equal in the map's order.
    if (before)
        std::ranges::stable_sort(keys, before);
    return keys;
}

Value::List UtilsObject::getValues(const Value& map, const Before<Value>& before)
{
    Value::List values;
    for (const auto& [key, value] : map.entries())
        values.push_back(value);
    if (before)
        std::ranges::stable_sort(values, before);
    return values;
}

std::string UtilsObject::getClassName(const Class& type)
{
    const auto dot = type.name().rfind('.');
    // A class without a package has no dot: its whole name is returned here, and getPackageName()
    // returns an empty text.
    return dot == std::string::npos ? type.name() : type.name().substr(dot + 1);
}

std::string UtilsObject::getPackageName(const Class& type)
{
    const auto dot = type.name().rfind('.');
    return dot == std::string::npos ? "" : type.name().substr(0, dot);
}

const Class* UtilsObject::getClass(const DisplayObject& object)
{
    return object.getClass();
}

const Class* UtilsObject::doesInheritsList(const Class& child, const std::vector<const Class*>& parents)
{
    // The order of `parents` decides when several match. Each pointer is dereferenced, so none may
    // be null.
    const auto found =
        std::ranges::find_if(parents, [&](const Class* parent) { return doesInherits(child, *parent); });
    return found != parents.end() ? *found : nullptr;
}

bool UtilsObject::doesInherits(const Class& child, const Class& parent)
{
    // Tests an allocated instance of `child`, which is released at the end of the expression.
    return parent.isInstance(*child.allocate());
}

std::string UtilsObject::generateHashCode(const DisplayObject& object)
{
    // A type local to this function selects its own slot in the runtime's state, so the count
    // continues across calls and objects.
    struct Counter
    {
        std::uint64_t next = 0;
    };
    return object.toString() + std::to_string(runtime().state<Counter>().next++);
}

} // namespace glisk
