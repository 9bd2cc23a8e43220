#pragma once

#include <stdexcept>
#include <string_view>

/// Each target hands any bytes to one reader. Refusing them is fine; an exception that leaves a target is a
/// fault, as is a crash, a leak, a hang or a great use of memory.
namespace glisk {

/// Decodes a packet; what is accepted must come back the same once written out.
void fuzzAmf(std::string_view bytes);
/// Loads a symbol library as a downloaded one is, then makes, plays, points at and draws every symbol.
void fuzzLibrary(std::string_view bytes);
/// Starts from the bytes as the save file and as the key-value store; what is then saved must load again.
void fuzzSave(std::string_view bytes);

/// Throws something that is not an Error, which a target might take for a refusal.
inline void promise(bool kept, const char* what)
{
    if (!kept)
        throw std::logic_error(what);
}

} // namespace glisk
