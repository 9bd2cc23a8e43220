/*
 * Fills one line of the board in whatever look is current, finding the text fields by name in that
 * look. showPlayer() is the common first step of the three fillings: it restores visibility and
 * full opacity and empties the picture, so that these do not carry over from the former player.
 */
#include "services/veska/pelmo/HighScorePlayerLine.hpp"

#include "framework/gui/UIButton.hpp"
#include "framework/lang/ExtendedLocale.hpp"
#include "framework/text/ExtendedTextField.hpp"
#include "runtime/display/Bitmap.hpp"
#include "services/veska/FittedPicture.hpp"

#include <algorithm>

namespace glisk {
namespace {

constexpr std::string_view PICTURE_NONE = "normal";
constexpr std::string_view PICTURE_SHOWN = "picture";
constexpr double PLACEHOLDER_ALPHA = 0.4;

} // namespace

void HighScorePlayerLine::construct()
{
    UIStateContener::construct();
    setState(STATE_NORMAL);
}

void HighScorePlayerLine::fill(const std::string& rank, const std::string& name, const std::string& score)
{
    showPlayer(rank, name);
    showScore(score);
    // Has to follow showPlayer(), which leaves the holder in its empty state.
    pictureHolder()->setState(PICTURE_SHOWN);
}

void HighScorePlayerLine::fillInvitPlayer(std::string uid, const std::string& name)
{
    // fill() and hide() do not touch this, so uid() may still name a player whom the line no
    // longer shows.
    m_uid = std::move(uid);
    showPlayer("", name);
    pictureHolder()->setState(PICTURE_SHOWN);
}

void HighScorePlayerLine::hide()
{
    showPlayer("", "...");
    showScore("0");
    // Set last, because showPlayer() puts the alpha back to 1.
    setAlpha(PLACEHOLDER_ALPHA);
}

void HighScorePlayerLine::showPlayer(const std::string& rank, const std::string& name)
{
    setVisible(true);
    setAlpha(1);
    ExtendedTextField::setTextToSprite(*view()->get<Sprite>("txtPos"), rank);
    // Somebody else chose the name, so it must not be able to pose as a text tag.
    ExtendedTextField::setLiteralTextToSprite(*view()->get<Sprite>("txtPseudo"), name);
    setNoPicture();
}

void HighScorePlayerLine::showScore(const std::string& score)
{
    const std::string points = ExtendedLocale::loadString("IDS_TYPE_SCORE_VESKA").text;
    ExtendedTextField::setTextToSprite(*view()->get<Sprite>("txtScore"), score + points);
}

void HighScorePlayerLine::setPicture(const Ref<BitmapData>& data)
{
    const Ref<Sprite> look = pictureHolder()->view();
    // "mcSize" marks the room for the picture and is removed with the other children below, after
    // it has been measured. A second call on the same look therefore finds no place and returns.
    const Ref<DisplayObject> place = look->getChildByName("mcSize");
    if (!place)
        return;
    const auto picture = fittedPicture(data, place->width(), place->height());
    look->removeChildren();
    look->addChild(picture);
}

void HighScorePlayerLine::setNoPicture()
{
    pictureHolder()->setState(PICTURE_NONE);
}

void HighScorePlayerLine::disableDefi(UIButton& button)
{
    button.askDisable();
    // Read back after the request, so that the caption changes only if the button did reach its
    // disabled state, whose look view() then gives.
    if (button.getStateToString() != "disable")
        return;
    if (const auto caption = button.view()->find<Sprite>("zoneText"))
        ExtendedTextField::setTextToSprite(*caption, ExtendedLocale::loadString("IDS_VESKA_ONGOING_DEFI"));
}

Ref<UIStateContener> HighScorePlayerLine::pictureHolder() const
{
    return view()->get<UIStateContener>("mcPicture");
}

} // namespace glisk
