#pragma once

#include "framework/effects/BitmapGenerator.hpp"
#include "framework/shell/Menu.hpp"
#include "runtime/core/Value.hpp"

namespace glisk {

/// Base of the game's main clip. The one made last is the application's, and takes the choices of menus.
/// Leaving the stage tears it down. Empty operations are hooks for the game.
class AMain : public MovieClip, public MenuReceiver
{
public:
    /// Null before the first is made, and after any is destroyed.
    static Ref<AMain> getInstance();

    virtual void startGame() {}
    virtual void backToMainMenu(const Event* /*event*/ = nullptr) {}
    virtual void onGameWon() {}
    virtual void onGameLose() {}
    virtual void setScore(const Value& /*score*/) {}
    virtual Value getScore() const { return {}; }
    virtual void exitGame(std::string_view /*state*/ = {}) {}
    virtual void destroy(const Event* event = nullptr);
    virtual void tracker() {}
    virtual void onTitlecardNext() {}
    virtual bool inEditMode() const { return false; }
    virtual void setRealGoal(std::string_view /*goal*/) {}
    virtual BitmapGroup getBmpGroup() const;

    /// Whether pointer input reaches its children.
    bool isActive() const { return mouseChildren(); }
    void setMouseKeysEnabled(bool enabled) { setMouseChildren(enabled); }
    void setShellComMgr(Ref<EventDispatcher> manager) { shell = std::move(manager); }

    /// Has releaseBtn() and overBtn() run before the button's own click and over handlers, or no longer.
    void soundBtn(EventDispatcher& button, bool affect = true);
    virtual void releaseBtn(const Event* /*event*/ = nullptr) {}
    virtual void overBtn(const Event* /*event*/ = nullptr) {}
    virtual bool isMuteSound(std::string_view /*target*/ = {}) const { return false; }
    virtual void muteSound(bool /*mute*/, std::string_view /*target*/ = {}) {}

    /// Runs the game hook of that name: startGame, backToMainMenu, onGameWon, onGameLose, exitGame or
    /// onTitlecardNext.
    bool runMenuOperation(std::string_view name) override;

protected:
    void construct() override;

    /// Runs on reaching the stage, and calls loadInQueue().
    virtual void init(const Event* event = nullptr);
    virtual void loadInQueue() {}
    virtual void loadSpecificSounds(const Event* /*event*/ = nullptr) {}
    virtual void start(const Event* event = nullptr);

    Ref<EventDispatcher> shell;

private:
    bool m_destroyed = false;
};

} // namespace glisk
