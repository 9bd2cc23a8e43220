#pragma once

#include "local/StandIn.hpp"
#include "runtime/outside/HostPage.hpp"

#include <optional>

namespace glisk {

class PageBanner;
struct PageDialog;

/// The service "page": the web page around the browser edition. It gives the launch parameters that the
/// command line has not, shows the banner, and answers payments, offers, videos, likes and gifts with dialogs
/// of its own. See docs/browser.md.
///
/// A function told to stay silent does nothing. Under any other misconduct there is no video, and a dialog
/// that is accepted ends as if it had been cancelled.
class LocalHostPage final : public StandIn, public HostPage
{
public:
    explicit LocalHostPage(std::string player) : StandIn("page"), m_player(std::move(player)) {}

    Value call(const std::string& function, const Value::List& args) override;
    void connect(GameEntryPoints game) override { m_game = std::move(game); }

protected:
    void construct() override;

private:
    using Action = std::function<void()>;

    bool updateBanner(const std::string& function, const Value& args);
    bool followSections(const std::string& function);
    bool openDialogFor(const std::string& function, const Value& args);

    /// `accepted` runs only when the player accepts, and `ended` then in either case.
    void ask(const PageDialog& dialog, Action accepted, Action ended);
    /// For a dialog whose reward the server keeps: the open section finds it when it gets the focus back.
    void askForReward(const PageDialog& dialog, Action credit);
    void askLike(bool gamePage, const std::string& message);
    void askGift(const std::string& title);

    void onFocusLost();
    void giveFocusBack();
    void setSound(bool on);
    void toggleSound();
    std::string uid() const;
    bool storedSoundOn() const;

    std::string m_player;
    Ref<PageBanner> m_banner;
    std::optional<GameEntryPoints> m_game;
    /// That of the call in progress.
    Conduct m_conduct = Conduct::Answer;
    bool m_soundOn = true;
    bool m_sectionOpen = false;
    int m_openDialogs = 0;
};

} // namespace glisk
