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
    void setScale(double scale);
    /// The scale of the medals list, the friends board and the medal toast.
    double getScaleVeska() const;

    /// A blurred and darkened picture of the stage, to put behind a modal pop-up.
    Ref<Bitmap> getModalBitmap();
    /// Has the picture made as the renderer draws this frame, for a pop-up that opens at the start of the
    /// next one: that frame then has less to do. It is used only if the stage has not changed in between.
    void makeModalBitmapAhead();
    Point getCenterGame();
    /// The point at those fractions of the screen on a phone, and of the game elsewhere.
    Point anchor(double across, double down) const;

    void askFocus();
    /// Takes the click-to-continue message away, but leaves the picture on and the game paused.
    void removeFocusMessage();

protected:
    void construct() override;

private:
    /// A picture made ahead, and what it was made of.
    struct ModalAhead
    {
        Ref<Bitmap> picture;
        std::int64_t frame;
        std::uint64_t stageRevision;
        double resolution;
    };

    Ref<Bitmap> makeModalBitmap(double resolution) const;
    double modalResolution() const;
    Point stageCenter() const;
    void onFocusClick();

    VeskaLoader& m_veska;
    Ref<VeskaModalLayer> m_modules;
    Ref<VeskaModalLayer> m_popUps;
    Ref<VeskaNotifMgr> m_notifMgr;
    std::optional<Point> m_centerGame;
    Ref<Sprite> m_focusMessage;
    std::optional<ModalAhead> m_modalAhead;
};

} // namespace glisk
