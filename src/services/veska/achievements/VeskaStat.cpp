/*
 * Keeps one statistic in a Value whose shape depends on the type: a number for ADD and MAX, a map
 * of counts for MAP. The constructor rejects other types and resets the value, so update can treat
 * whatever is neither MAX nor ADD as a MAP.
 */
#include "services/veska/achievements/VeskaStat.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Numbers.hpp"

namespace glisk {

VeskaStat::VeskaStat(std::string statId, std::string statType, bool tracked)
    : id(std::move(statId)), type(std::move(statType)), tracking(tracked)
{
    if (type != TYPE_ADD && type != TYPE_MAX && type != TYPE_MAP)
        throw Error("VeskaStat::type must be VeskaStat.TYPE_ADD,VeskaStat.TYPE_MAX or VeskaStat.TYPE_MAP");
    reset();
}

int VeskaStat::sortByValue(const VeskaStat& a, const VeskaStat& b)
{
    const int left = a.getSumValue();
    const int right = b.getSumValue();
    // Gives 1, 0 or -1, for ascending order; a plain subtraction could overflow, as with
    // 2147483647 and -1.
    return (left > right) - (left < right);
}

void VeskaStat::initialize(const Value& value)
{
    if (type != TYPE_MAP) {
        m_value = value.toInt();
        return;
    }
    Value counts = Value::map();
    for (const auto& [key, count] : value.entries())
        counts.set(key, count.toInt());
    m_value = std::move(counts);
}

bool VeskaStat::update(const Value& value)
{
    if (type == TYPE_MAX)
        return setTo(value.toInt());
    if (type == TYPE_ADD) {
        m_value = wrappingAdd(m_value.toInt(), value.toInt());
    } else {
        // Here the value is the key, not an amount: "a", "b", "a" after a reset leave a = 2 and b
        // = 1.
        Value& count = m_value.slot(value.toString());
        count = wrappingAdd(count.toInt(), 1);
    }
    return true;
}

bool VeskaStat::reset()
{
    initialize({});
    return true;
}

bool VeskaStat::setTo(int value)
{
    // An equal value is refused too: a MAX of 10 that gets 10 reports no change.
    if (type == TYPE_MAP || value <= m_value.toInt())
        return false;
    m_value = value;
    return true;
}

int VeskaStat::getSumValue(bool unique) const
{
    if (type != TYPE_MAP)
        return m_value.toInt();
    int sum = 0;
    // Counts of 3 and 1 sum to 4, or to 2 with `unique`.
    for (const auto& [key, count] : m_value.entries())
        sum = wrappingAdd(sum, unique ? std::min(count.toInt(), 1) : count.toInt());
    return sum;
}

Value VeskaStat::toRemoteObject() const
{
    return Value::map({{"id", id}, {"value", m_value}});
}

} // namespace glisk
