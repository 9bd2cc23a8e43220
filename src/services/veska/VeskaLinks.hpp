#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

/// Opens the maker's pages and shares the game. Every value put into an address is percent-encoded, and an
/// empty address opens nothing.
class VeskaLinks : public Object
{
public:
    void launchPageFan(bool watchReturn);
    void launchFollowOnTwitter();
    void shareLinkWithFB(const std::string& address);
    void shareLinkWithTwitter();
    void openCompleteVersionUrl(std::string_view screenId);

    /// The address that the setting holds, with its tags expanded.
    static std::string expandedSetting(std::string_view key);

private:
    void onReturnFromFanPage();
};

} // namespace glisk
