#pragma once

#include "framework/gui/PopUpContentNx.hpp"

namespace glisk {

struct PopUpOptions
{
    /// Shows it at once, over whatever is shown and even while the layer is locked.
    bool isTop = false;
    /// Makes the layer send PopUpContentEvent::MODAL_ON before it comes and MODAL_OFF when it has gone.
    bool isModal = false;
    /// Pop-ups of this class are removed first.
    const Class* forceRemoveClass = nullptr;
    /// Centres a pop-up that is drawn from its top-left corner on the layer's centre.
    bool center = true;
};

/// A layer that queues pop-ups, shows them one at a time and destroys each once it has closed.
class PopUpMgrNx : public Sprite
{
public:
    explicit PopUpMgrNx(Point center = {}) : m_center(center) {}

    /// A top pop-up disables the one most recently shown until it has closed.
    void addPopUp(const Ref<PopUpContentNx>& popUp, const PopUpOptions& options = {});

    /// Drops a queued pop-up, or closes a shown one.
    void removePopup(PopUpContentNx& popUp);
    /// Closes the one most recently shown.
    void removeCurrent();
    void removeAllPopupFromClass(const Class& popUpClass);
    /// Destroys all that is on the layer, with no transition and no CLOSE. The queue stays as it is.
    void removeAll();
    void destroy() { removeAll(); }

    bool hasPopUpofClass(const Class& popUpClass) const;
    int getPopUpStacksLenght() const { return static_cast<int>(m_queue.size()); }

    /// While the layer is locked, queued pop-ups wait.
    void setGameLocked(bool locked);

    /// The layer is never scaled itself: these set the scale of the pop-ups that it shows from now on.
    void setScaleX(double scale) override { m_subScale.x = scale; }
    void setScaleY(double scale) override { m_subScale.y = scale; }

private:
    using PopUps = std::vector<Ref<PopUpContentNx>>;

    void showNext();
    void show(const Ref<PopUpContentNx>& popUp);
    void onPopUpClosed(const Event& event);
    void clean(const Ref<PopUpContentNx>& popUp);
    void enableLastDisplayedPopup(bool enabled);
    PopUps popUpsOfClass(const Class& popUpClass) const;

    Point m_center;
    Point m_subScale{1, 1};
    /// Both oldest first.
    PopUps m_queue;
    PopUps m_displayed;
    bool m_locked = false;
};

} // namespace glisk
