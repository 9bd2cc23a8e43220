#pragma once

#include "runtime/display/Sprite.hpp"

namespace glisk {

/// The host page as it shows on the overlay: the banner above the stage, and the margins around it. It is
/// locked at first.
class PageBanner : public Sprite
{
public:
    static constexpr int HEIGHT = 60;
    /// The room that the page gives the game.
    static constexpr int STAGE_WIDTH = 800;
    static constexpr int STAGE_HEIGHT = 500;

    /// `button` is "pageShop", "pageGifts", "pageEarnMore", "pageCash" or "pageSound".
    void onClick(std::string_view button, const Listener& listener);
    /// Dims the buttons and has them ignore the pointer.
    void setLocked(bool locked);

    void showZots(int zots);
    void showCash(int cash);
    void showEnergy(int current, int minimum, int maximum);
    void showXp(int points, int minimum, int maximum, int level);
    void showSound(bool on);

protected:
    void construct() override;

private:
    void addSurround();
    void setText(std::string_view path, const std::string& text);
    void setMeter(std::string_view path, double value, double minimum, double maximum);

    Ref<Sprite> m_banner;
};

} // namespace glisk
