#pragma once

#include "local/StandIn.hpp"
#include "runtime/outside/Links.hpp"

namespace glisk {

/// Records links as calls of the service "links", and opens nothing. It has a browser and no other
/// application.
class LocalLinks final : public StandIn, public Links
{
public:
    LocalLinks() : StandIn("links") {}

    bool canOpen(const std::string& address) override;
    bool open(const std::string& address) override;
};

} // namespace glisk
