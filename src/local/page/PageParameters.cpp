/*
 * Assembles the launch parameters in two steps: first the page's own fixed and derived values,
 * then those that the local game server contributes. The device language decides the currency
 * fields, and the caller decides the sound setting.
 */
#include "local/page/PageParameters.hpp"

#include "local/server/LocalGameServer.hpp"
#include "runtime/Runtime.hpp"

namespace glisk {

Value pageParameters(bool soundOn)
{
    const std::string& language = runtime().device().language;
    // The comparison is exact: "fr" selects euros, while "en" or a longer code such as "pt-BR"
    // selects dollars.
    const bool euro = language == "fr" || language == "de" || language == "es" || language == "pt";
    // Flags and numbers are written as texts too, because the map holds nothing else. The two
    // exchange rates are reciprocals (1 / 1.25 = 0.8), so they have to be changed together.
    Value parameters = Value::map({{"FBApp", "true"},
                                   {"FBAPIId", "000000000000001"},
                                   {"FB_PERMS", "user_likes,email"},
                                   {"GATracker", "UA-00000000-0"},
                                   {"TwitterPageTarvikId", "tarvik_placeholder"},
                                   {"soundOn", soundOn ? "true" : "false"},
                                   {"timeLoading", "0"},
                                   {"tabDirectAccess", "default"},
                                   {"likeGameUrl", "https://www.glisk.example/fans"},
                                   {"FB_user_currency", euro ? "EUR" : "USD"},
                                   {"FB_currency_exchange", euro ? "1.25" : "1"},
                                   {"FB_currency_exchange_inverse", euro ? "0.8" : "1"},
                                   {"FB_currency_offset", "100"},
                                   {"FB_currency_separator", euro ? "," : "."}});
    // A named copy keeps the map alive while the loop walks its entries.
    const Value ofServer = LocalGameServer::launchParameters();
    for (const auto& [name, text] : ofServer.entries())
        parameters.set(name, text);
    return parameters;
}

} // namespace glisk
