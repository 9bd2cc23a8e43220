#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

/// All that the page can ask of the game.
struct GameEntryPoints
{
    /// The page gives the game the focus, or takes it.
    std::function<void()> openGame;
    std::function<void()> closeGame;
    std::function<void()> openShop;
    std::function<void()> openGifts;
    std::function<void()> openEarnMore;
    std::function<void()> openCash;
    std::function<void(bool on)> setSoundGameByBanner;
    std::function<void(bool likesGame, bool likesMaker)> onUpdateLikes;
    /// A map of `request` and `to`, or false when the player cancelled.
    std::function<void(const Value& result)> onRequestDone;
};

/// The web page around the browser edition.
class HostPage
{
public:
    virtual ~HostPage() = default;

    /// Calls a function of the page and gives its answer at once; unset when it has none.
    virtual Value call(const std::string& function, const Value::List& args) = 0;
    /// Until then the page calls nothing.
    virtual void connect(GameEntryPoints /*game*/) {}
};

/// Does nothing, and answers unset, where there is no page.
Value callHostPage(const std::string& function, const Value::List& args = {});

} // namespace glisk
