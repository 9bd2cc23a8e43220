/*
 * Draws the page's frame around the game and the banner at its top, with balances, meters and
 * buttons. construct() must run first, as the other methods reach their fields and buttons by path
 * in the symbol it creates. The host page then feeds in the values and listens for clicks. The
 * banner starts locked and stays so until setLocked(false).
 */
#include "local/page/PageBanner.hpp"

#include "local/StandInDialog.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/text/TextField.hpp"

#include <algorithm>

namespace glisk {
namespace {

constexpr std::uint32_t PAGE_ARGB = 0xFF14264A;
constexpr double LOCKED_ALPHA = 0.4;
// The buttons dimmed by a lock; each name must exist in the banner's symbol.
constexpr const char* BUTTONS[] = {"pageShop", "pageGifts", "pageEarnMore", "pageCash", "pageSound"};

constexpr Phrase SHOP{"Shop", "Boutique", "Shop", "Tienda", "Loja"};
constexpr Phrase GIFTS{"Gifts", "Cadeaux", "Geschenke", "Regalos", "Presentes"};
constexpr Phrase EARN_MORE{"Earn more", "Bonus", "Bonus", "Gana más", "Bônus"};
constexpr Phrase LEVEL{"Level", "Niveau", "Level", "Nivel", "Nível"};

/// A balance has room for five digits.
std::string abridged(int amount)
{
    // Shortened amounts are cut, not rounded: 99999 stays as it is, 100000 gives "100k", 999999
    // gives "999k" and 1500000 gives "1M".
    if (amount / 100'000 == 0)
        return std::to_string(amount);
    return amount / 1'000'000 == 0 ? std::to_string(amount / 1000) + "k"
                                   : std::to_string(amount / 1'000'000) + "M";
}

} // namespace

void PageBanner::construct()
{
    Sprite::construct();
    setName("page");
    // Added before the banner, so the frame lies behind it.
    addSurround();
    m_banner = runtime().classes().create<Sprite>("local.PageBanner");
    m_banner->setName("pageBanner");
    m_banner->setX(runtime().settings().sideMargin);
    addChild(m_banner);

    setText("pageShop.text", std::string(SHOP.text()));
    setText("pageGifts.text", std::string(GIFTS.text()));
    setText("pageEarnMore.text", std::string(EARN_MORE.text()));
    setLocked(true);
}

// The game's scenery reaches beyond the stage; the page hides that, and takes the pointer there.
void PageBanner::addSurround()
{
    const RuntimeSettings& screen = runtime().settings();
    const double width = screen.screenWidth;
    const double height = screen.screenHeight;
    const double side = screen.sideMargin;
    const double bottom = screen.bottomMargin;
    // The strips are top, left, right and bottom. Without margins the last three have no area and
    // are skipped, which leaves only the top one.
    for (const Rect& part : {Rect{0, 0, width, HEIGHT}, Rect{0, 0, side, height},
                             Rect{width - side, 0, side, height}, Rect{0, height - bottom, width, bottom}}) {
        if (part.width > 0 && part.height > 0)
            addChild(make<Shape>(Drawing::rectangle(part, PAGE_ARGB)));
    }
}

void PageBanner::onClick(std::string_view button, const Listener& listener)
{
    m_banner->get(button)->addEventListener(MouseEvent::CLICK, listener);
}

void PageBanner::setLocked(bool locked)
{
    // This is what stops the clicks; the alpha below only shows it. The sound button is locked
    // with the others.
    m_banner->setMouseChildren(!locked);
    for (const char* button : BUTTONS)
        m_banner->get(button)->setAlpha(locked ? LOCKED_ALPHA : 1);
}

void PageBanner::setText(std::string_view path, const std::string& text)
{
    m_banner->get<TextField>(path)->setText(text);
}

void PageBanner::setMeter(std::string_view path, double value, double minimum, double maximum)
{
    // With 150 between 100 and 300 the share is 0.25. An empty or reversed range would not give a
    // usable quotient, so the bar is then full for a value above 0 and empty otherwise.
    const double share = maximum > minimum ? (value - minimum) / (maximum - minimum) : value > 0;
    // Keeps the bar inside its frame when the value lies outside the range.
    m_banner->get(path)->setScaleX(std::clamp(share, 0.0, 1.0));
}

void PageBanner::showZots(int zots)
{
    setText("txtZots", abridged(zots));
}

void PageBanner::showCash(int cash)
{
    setText("txtCash", abridged(cash));
}

void PageBanner::showEnergy(int current, int minimum, int maximum)
{
    // The text is not limited as the bar is: 12 of 10 reads "12 / 10" beside a full bar.
    setText("txtEnergy", std::to_string(current) + " / " + std::to_string(maximum));
    setMeter("energyMeter.bar", current, minimum, maximum);
}

void PageBanner::showXp(int points, int minimum, int maximum, int level)
{
    // The level is only shown as text; the bar measures the points between the two bounds given.
    setText("txtLevel", std::string(LEVEL.text()) + " " + std::to_string(level));
    setMeter("xpMeter.bar", points, minimum, maximum);
}

void PageBanner::showSound(bool on)
{
    // Both pictures lie in the button, and exactly one of them is visible after this.
    m_banner->get("pageSound.soundOn")->setVisible(on);
    m_banner->get("pageSound.soundOff")->setVisible(!on);
}

} // namespace glisk
