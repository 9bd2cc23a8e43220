#pragma once

#include "services/veska/mobile/VeskaAdMobileData.hpp"

namespace glisk {

/// Decides whether a full-screen advertisement is shown and by which network, and hosts it in a pop-up. The
/// setting "adEnabled" switches advertisements on. A size of -1 stands for the game's design size.
class VeskaAdMgr
{
public:
    using Callback = std::function<void()>;

    static VeskaAdMgr& getInstance();

    /// Has the first advertisement fetched ahead.
    void onGameStart();
    /// Shows one advertisement. The callback runs exactly once, whatever the network does: inside the call
    /// when advertisements are off.
    void displayAd(Callback callback, int gameWidth = -1, int gameHeight = -1);
    /// No advertisement is shown at these two moments: the first only runs its callback.
    void displayAdOnCancelFB(const Callback& callback, int gameWidth = -1, int gameHeight = -1);
    void displayAddOnStart(int gameWidth = -1, int gameHeight = -1);

    /// Runs the advertisement of any driver in a modal pop-up.
    static void host(VeskaAdMobileData data);

    /// The advertisements asked for in this run while they were on.
    int count() const { return m_count; }

private:
    Ref<VeskaAdMobileMgr> chooseDriver() const;

    int m_count = 0;
};

} // namespace glisk
