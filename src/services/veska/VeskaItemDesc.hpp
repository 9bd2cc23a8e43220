#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace glisk {

/// One effect of an item.
struct VeskaItemEffectDatas
{
    static constexpr std::string_view TYPE_ADD = "add";
    static constexpr std::string_view TYPE_DURATION = "duration";
    /// Owning the item grants every item whose id contains the value.
    static constexpr std::string_view TYPE_OWN = "own";

    static VeskaItemEffectDatas fromXml(pugi::xml_node effect);

    std::string type;
    std::string value;
};

/// An entry of the items catalogue.
struct VeskaItemDesc
{
    /// The first effect of such an item is the fraction of the maximum energy that one use restores.
    static constexpr std::string_view TYPE_ENERGY = "energy";
    static constexpr std::string_view TYPE_EXTRAS = "extras";
    static constexpr int NO_UPGRADE = -1;

    static VeskaItemDesc fromXml(pugi::xml_node item);

    bool hasUpgrade() const { return upgrade > NO_UPGRADE; }

    std::string id;
    /// The id of its category.
    std::string type;
    int upgrade = NO_UPGRADE;
    std::vector<VeskaItemEffectDatas> effects;
};

} // namespace glisk
