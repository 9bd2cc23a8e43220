#pragma once

#include "runtime/core/Numbers.hpp"
#include "services/veska/VeskaItemDesc.hpp"

#include <optional>

namespace glisk {

/// How many of an item the player owns. The count has no lower bound.
struct VeskaStockItem
{
    static VeskaStockItem fromXML(pugi::xml_node element);
    static VeskaStockItem create(std::string id) { return {std::move(id), 0}; }

    /// Nothing for an item that the items catalogue does not know.
    std::optional<VeskaItemDesc> desc() const;

    void doUse(int quantity = 1) { nb = toInt(double(nb) - quantity); }
    void add(int quantity = 1) { nb = wrappingAdd(nb, quantity); }
    void reset() { nb = 0; }
    VeskaStockItem clone() const { return *this; }

    std::string id;
    int nb = 0;
};

} // namespace glisk
