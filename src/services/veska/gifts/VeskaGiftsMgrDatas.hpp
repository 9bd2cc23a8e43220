#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

/// One gift for one recipient.
struct VeskaGiftsMgrDatas
{
    static VeskaGiftsMgrDatas fromObject(const Value& entry);
    Value toObject() const;

    std::string idRequest;
    /// User ids.
    std::string from;
    std::string to;
    /// The id of the shop article.
    std::string type;
    /// When it was sent, in seconds since 1970.
    int tick = 0;
};

} // namespace glisk
