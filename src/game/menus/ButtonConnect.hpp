#pragma once

#include "framework/event/Subscriptions.hpp"
#include "framework/gui/UIStateContener.hpp"

namespace glisk {

/// Signs in to the device's game service, or out of it. It is switched off in every edition: it hides
/// itself, and nothing calls onClick().
class ButtonConnect : public UIStateContener
{
public:
    static constexpr std::string_view STATE_LOGGED_OUT = "loggedOut";
    static constexpr std::string_view STATE_LOGGED_IN = "loggedIn";

    void onClick();
    void setEnabled(bool enabled) override;
    void destroy(const Event* event = nullptr) override;

protected:
    void added(const Event* event = nullptr) override;

private:
    void onLoggedIn();
    void onLoginError();

    Subscriptions m_signInListeners;
};

} // namespace glisk
