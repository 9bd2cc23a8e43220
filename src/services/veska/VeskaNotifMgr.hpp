#pragma once

#include "runtime/display/Sprite.hpp"
#include "services/veska/VeskaWinDatas.hpp"

#include <deque>

namespace glisk {

class VeskaWinNotif;

/// The layer that shows wins, one at a time and in the order they came.
class VeskaNotifMgr : public Sprite
{
public:
    void initialize();

    /// Without `start`, the win waits for the next launch().
    void addNotif(VeskaWinDatas win, bool start = false);
    void launch();
    /// For the notification on screen, when it has gone up again.
    void endCurrent();

protected:
    void next();
    /// Null for a type that has no symbol.
    virtual Ref<VeskaWinNotif> getWinNotifSpr(const VeskaWinDatas& win) const;

private:
    std::deque<VeskaWinDatas> m_queue;
    Ref<VeskaWinNotif> m_current;
};

} // namespace glisk
