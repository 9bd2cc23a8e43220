#pragma once

#include "framework/gui/PopUpContentNx.hpp"

namespace glisk {

/// The base of score boards.
class VeskaScoresPelmo : public PopUpContentNx
{};

/// The friends board. Its interactive look, a VeskaScoresPelmoDefaultInterS, does the work.
class VeskaScoresPelmoDefault : public VeskaScoresPelmo
{
public:
    /// The one built last; null once it is gone.
    static Ref<VeskaScoresPelmoDefault> getInstance();

    void ready(const Event* event = nullptr) override;

protected:
    void construct() override;
};

} // namespace glisk
