#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

/// One statistic: a running total (ADD), a record (MAX) or a count of hits for each key (MAP).
class VeskaStat
{
public:
    static constexpr std::string_view TYPE_ADD = "ADD";
    static constexpr std::string_view TYPE_MAX = "MAX";
    static constexpr std::string_view TYPE_MAP = "MAP";

    /// Throws Error for any other type.
    VeskaStat(std::string statId, std::string statType, bool tracked = false);

    static int sortByValue(const VeskaStat& a, const VeskaStat& b);

    /// Takes a number, or for MAP a map from key to count.
    void initialize(const Value& value);
    /// Whether it counts as a change, which only a MAX that is not beaten does not. Totals wrap at 32 bits.
    bool update(const Value& value);
    bool reset();
    /// Raises the value, and never lowers it or changes a MAP.
    bool setTo(int value);

    /// With `unique`, a MAP counts each key once.
    int getSumValue(bool unique = false) const;
    const Value& getValue() const { return m_value; }
    const std::string& getLabel() const { return id; }
    Value toRemoteObject() const;

    const std::string id;
    const std::string type;
    /// Whether each change is an analytics event.
    const bool tracking;

private:
    Value m_value;
};

} // namespace glisk
