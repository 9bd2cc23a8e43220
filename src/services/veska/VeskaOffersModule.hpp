#pragma once

namespace glisk {

/// A section that waits while the host page shows its offers.
class VeskaOffersModule
{
public:
    virtual ~VeskaOffersModule() = default;

    virtual void openOffers() = 0;
};

} // namespace glisk
