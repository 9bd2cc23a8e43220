#pragma once

#include "runtime/core/Value.hpp"

namespace glisk::json {

constexpr int MAX_DEPTH = 100;
constexpr std::size_t MAX_BYTES = 8 << 20;

/// On one line, with maps in their own order. Unset, objects and numbers that are not finite become null.
std::string encode(const Value& value);

/// Null becomes unset. Throws Error when the text is not JSON, too large or too deep.
Value decode(std::string_view text);

} // namespace glisk::json
