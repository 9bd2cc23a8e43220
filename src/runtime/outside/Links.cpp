/*
 * Filters addresses by scheme before they reach the Links service. Both functions escape the
 * address first, so the text that is checked is the very text handed on; openLink() also logs a
 * refusal or a failure.
 */
#include "runtime/outside/Links.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/io/Url.hpp"
#include "runtime/outside/OutsideServices.hpp"

namespace glisk {
namespace {

bool isAllowed(const std::string& address)
{
    const std::string scheme = url::scheme(address);
    return scheme == "fb" || scheme == "twitter" || url::isHttp(address);
}

} // namespace

bool canOpenLink(const std::string& address)
{
    const std::string link = url::escapeUnsafe(address);
    Links* links = runtime().outside().find<Links>();
    return links && isAllowed(link) && links->canOpen(link);
}

bool openLink(const std::string& address)
{
    const std::string link = url::escapeUnsafe(address);
    if (!isAllowed(link)) {
        Log::warning("Refused to open \"{}\": not an http, https, fb or twitter address", url::forLog(link));
        return false;
    }
    Links* links = runtime().outside().find<Links>();
    if (links && links->open(link))
        return true;
    // Reached without a Links service as well as when open() answers false.
    Log::warning("Could not open {}", url::forLog(link));
    return false;
}

} // namespace glisk
