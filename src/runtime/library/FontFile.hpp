#pragma once

#include "runtime/core/Object.hpp"

#include <string>
#include <string_view>

namespace glisk {

/// What a library's <font> class creates.
class FontFile : public Object
{
public:
    FontFile(std::string fontName, std::string_view fontBytes) : name(std::move(fontName)), bytes(fontBytes)
    {}

    /// The name by which text formats ask for it once it is registered.
    const std::string name;
    const std::string_view bytes;
};

} // namespace glisk
