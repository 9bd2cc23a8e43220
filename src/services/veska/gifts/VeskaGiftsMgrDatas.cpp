/*
 * Turns a gift into a keyed value and back. Both directions use the same five keys, which must be
 * changed together.
 */
#include "services/veska/gifts/VeskaGiftsMgrDatas.hpp"

namespace glisk {

VeskaGiftsMgrDatas VeskaGiftsMgrDatas::fromObject(const Value& entry)
{
    return {entry["idRequest"].toString(), entry["from"].toString(), entry["to"].toString(),
            entry["type"].toString(), entry["tick"].toInt()};
}

Value VeskaGiftsMgrDatas::toObject() const
{
    return Value::map({{"idRequest", idRequest}, {"from", from}, {"to", to}, {"type", type}, {"tick", tick}});
}

} // namespace glisk
