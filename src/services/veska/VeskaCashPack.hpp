#pragma once

#include <pugixml.hpp>

#include <string>

namespace glisk {

/// A pack of cash units, which is also the lower bound of a rate band.
struct VeskaCashPack
{
    static VeskaCashPack fromXml(pugi::xml_node pack);

    /// "cash_pack_500"
    std::string id() const;
    /// "500 Cash"
    std::string title() const;

    int quantity = 0;
    /// The saving that is advertised, as a fraction.
    double sales_front = 0;
    /// What the price of a unit is multiplied by.
    double sales_back = 0;
};

} // namespace glisk
