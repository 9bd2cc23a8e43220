/*
 * Reads a pack from its XML row and derives its id and title from the quantity alone, so packs of
 * equal quantity share an id.
 */
#include "services/veska/VeskaCashPack.hpp"

#include "framework/lang/ALocalisationInterpreter.hpp"
#include "services/veska/VeskaCatalogue.hpp"

namespace glisk {

VeskaCashPack VeskaCashPack::fromXml(pugi::xml_node pack)
{
    // The quantity is the row's "min"; text that gives no finite number counts as 0.
    return {.quantity = catalogue::intOf(pack.child("min")),
            .sales_front = catalogue::realOf(pack.child("sales_front")),
            .sales_back = catalogue::realOf(pack.child("sales_back"))};
}

std::string VeskaCashPack::id() const
{
    return "cash_pack_" + std::to_string(quantity);
}

std::string VeskaCashPack::title() const
{
    return std::to_string(quantity) + " " + ALocalisationInterpreter::expand("Cash");
}

} // namespace glisk
