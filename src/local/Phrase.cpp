/*
 * Picks a translation by the first two letters of the device's language, in lower case, so "pt-BR"
 * and "PT" both give pt.
 */
#include "local/Phrase.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Text.hpp"

namespace glisk {

std::string_view Phrase::text() const
{
    const std::string language = text::lower(runtime().device().language).substr(0, 2);
    for (const auto& [code, translation] : {std::pair{"fr", fr}, {"de", de}, {"es", es}, {"pt", pt}}) {
        if (language == code)
            return translation;
    }
    return en;
}

} // namespace glisk
