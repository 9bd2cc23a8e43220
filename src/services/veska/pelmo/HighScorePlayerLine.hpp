#pragma once

#include "framework/gui/UIStateContener.hpp"

namespace glisk {

class BitmapData;
class UIButton;

/// One line of the friends board. Each look holds "txtPos", "txtPseudo", "txtScore" and "mcPicture", and is
/// built afresh when it is chosen: choose the look, then fill it.
class HighScorePlayerLine : public UIStateContener
{
public:
    static constexpr std::string_view STATE_NORMAL = "normal";
    /// The player's own line.
    static constexpr std::string_view STATE_PLAYER = "player";
    /// Somebody to challenge.
    static constexpr std::string_view STATE_DEFI = "defi";
    static constexpr std::string_view STATE_DEFI_AND_SCORE = "defiAndScore";

    void fill(const std::string& rank, const std::string& name, const std::string& score);
    void fillInvitPlayer(std::string uid, const std::string& name);
    /// Shows the placeholder of an empty line.
    void hide();

    /// Once after each filling. The picture is reduced to its place, never enlarged.
    void setPicture(const Ref<BitmapData>& data);
    void setNoPicture();

    void disableDefi(UIButton& button);

    /// As given to fillInvitPlayer().
    const std::string& uid() const { return m_uid; }

protected:
    void construct() override;

private:
    void showPlayer(const std::string& rank, const std::string& name);
    void showScore(const std::string& score);
    Ref<UIStateContener> pictureHolder() const;

    std::string m_uid;
};

} // namespace glisk
