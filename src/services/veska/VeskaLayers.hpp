#pragma once

#include "services/veska/VeskaModalLayer.hpp"

namespace glisk {

class Bitmap;
class VeskaLoader;
class VeskaNotifMgr;

/// What the services put over the game, from the bottom: modules, pop-ups and win notifications.
class VeskaLayers : public Object
{
public:
    explicit VeskaLayers(VeskaLoader& veska) : m_veska(veska) {}

    VeskaModalLayer& modules() const { return *m_modules; }
    /// Locked until the game is launched.
    VeskaModalLayer& popUps() const { return *m_popUps; }
    VeskaNotifMgr& notifMgr() const { return *m_notifMgr; }

    void add(VeskaModalLayer& layer, const Ref<PopUpContentNx>& popUp, double scale, bool onTop, bool modal);
    /// Sets the scale that both layers give to what they show.
    void applyScaleToPopUp(int gameWidth, int gameHeight);
    /// The scale of the medals list, the friends board and the medal toast.
    double getScaleVeska() const;

    Ref<Bitmap> getModalBitmap() const;
    Point getCenterGame();
    /// The point at those fractions of the screen on a phone, and of the game elsewhere.
    Point anchor(double across, double down) const;

    void askFocus();
    /// Takes the click-to-continue message away, but leaves the picture on and the game paused.
    void removeFocusMessage();

protected:
    void construct() override;

private:
    Point stageCenter() const;
    void onFocusClick();

    VeskaLoader& m_veska;
    Ref<VeskaModalLayer> m_modules;
    Ref<VeskaModalLayer> m_popUps;
    Ref<VeskaNotifMgr> m_notifMgr;
    std::optional<Point> m_centerGame;
    Ref<Sprite> m_focusMessage;
};

} // namespace glisk
