#pragma once

#include "runtime/events/EventDispatcher.hpp"

namespace glisk {

class Timer;

/// What the browser edition does before it is ready, each step after the last: it logs the player in, and
/// loads the currencies, the shop, the items and the win-and-use description. It can do without a catalogue,
/// but not without the login or the description: the facade then sends START_FAILED.
class VeskaReadyChain : public Object
{
public:
    void start(std::function<void()> onReady);
    /// Takes the step that failed again.
    void resume();

private:
    using Step = void (VeskaReadyChain::*)();

    void logIn();
    void watchLogin(bool watch);
    void onLoginFailed();
    void loadCurrencies();
    void loadShop();
    void loadItems();
    void loadWinAndUse();
    void onWinAndUseFailed();
    void finish();
    void fail(Step step, std::string_view messageId);

    std::function<void()> m_onReady;
    Ref<Timer> m_loginLimit;
    Step m_failedStep = nullptr;
};

} // namespace glisk
