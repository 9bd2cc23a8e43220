/*
 * Turns nodes of the items catalogue into plain structs that own their strings and so do not
 * depend on the document afterwards.
 */
#include "services/veska/VeskaItemDesc.hpp"

#include "services/veska/VeskaCatalogue.hpp"

namespace glisk {

VeskaItemEffectDatas VeskaItemEffectDatas::fromXml(pugi::xml_node effect)
{
    return {catalogue::textOf(effect.child("type")), catalogue::textOf(effect.child("value"))};
}

VeskaItemDesc VeskaItemDesc::fromXml(pugi::xml_node item)
{
    VeskaItemDesc desc;
    desc.id = item.attribute("id").value();
    // The category is the enclosing element's name: an item directly inside an "energy" element
    // gets the type "energy".
    desc.type = item.parent().name();
    if (const pugi::xml_node upgrade = item.child("upgrade"))
        desc.upgrade = catalogue::intOf(upgrade);
    for (const pugi::xml_node effect : item.child("effects").children("effect"))
        desc.effects.push_back(VeskaItemEffectDatas::fromXml(effect));
    return desc;
}

} // namespace glisk
