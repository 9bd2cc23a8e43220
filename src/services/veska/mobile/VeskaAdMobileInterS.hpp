#pragma once

#include "framework/gui/PopUpContentInterS.hpp"
#include "services/veska/mobile/VeskaAdMobileData.hpp"

namespace glisk {

/// The view in which a driver runs its advertisement. It owns the driver, and destroys it when it goes.
class VeskaAdMobileInterS : public PopUpContentInterS
{
public:
    /// Keeps the data and starts its driver.
    void startAd(VeskaAdMobileData data);

    void setModeWaiting();
    /// For an advertisement with no way out of its own: shows the exit button in the game's top-right corner.
    void setModeDisplay();
    /// For a network that shows its own screen.
    void setModeInvisible();

    /// Runs the callback, once, and closes the pop-up.
    void close(const Event* event = nullptr) override;
    void destroyState() override;

    const std::function<void()>& callback() const { return m_data.callback; }
    int gameW() const { return m_data.gameW; }
    int gameH() const { return m_data.gameH; }

    Child<UIButton> exit_btn{this, "exit_btn"};
    Child<Sprite> loading{this, "loading"};

private:
    void hideLoading();
    void onExit(const Event& event);

    VeskaAdMobileData m_data;
};

} // namespace glisk
