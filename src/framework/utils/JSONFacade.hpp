#pragma once

#include "runtime/io/Json.hpp"

namespace glisk {

class JSONFacade
{
public:
    JSONFacade() = delete;

    /// Throws Error when the text is not JSON.
    static Value decode(std::string_view text) { return json::decode(text); }
    static std::string encode(const Value& value) { return json::encode(value); }
};

} // namespace glisk
