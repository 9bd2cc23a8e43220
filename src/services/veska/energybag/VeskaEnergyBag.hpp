#pragma once

#include "framework/gui/PopUpContentNx.hpp"

#include <array>

namespace glisk {

/// Shown instead of a run that the player has too little energy for. When it closes the energy is checked
/// again, so that the run starts if there is enough by then.
class VeskaEnergyBag : public PopUpContentNx
{
public:
    static constexpr std::string_view SYMBOL = "net.tarvik.veska.VeskaEnergyBagInstance";

    /// The article that a video can be watched for.
    static constexpr std::string_view VIDEO_ARTICLE = "shared_energy_medium";
    static constexpr std::array<std::string_view, 3> ARTICLES = {"shared_energy_small", VIDEO_ARTICLE,
                                                                 "shared_energy_full"};

    /// Takes what the energy is needed for, as a map from statistic to count.
    void initialize(const Value& stats = {}) override { m_stats = stats; }
    void ready(const Event* event = nullptr) override;

private:
    Value m_stats;
};

} // namespace glisk
