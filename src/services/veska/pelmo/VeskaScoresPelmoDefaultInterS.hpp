#pragma once

#include "framework/gui/PopUpContentInterS.hpp"
#include "framework/gui/UIButtonSelected.hpp"
#include "services/viral/FacebookGraphUser.hpp"
#include "services/viral/FacebookPictureWatch.hpp"

namespace glisk {

class FacebookGraphUsersCollection;
class FacebookMgrEvent;
class HighScorePlayerLine;

/// Shows the game server's ranking a page at a time, with names and pictures from the social network. While
/// it waits for either, only its close button works.
class VeskaScoresPelmoDefaultInterS : public PopUpContentInterS
{
public:
    static constexpr int MAX_COUNT = 6;
    /// Stands for the page that holds the player.
    static constexpr int REQ_PAGE_ME = 0;
    static constexpr int REQ_PAGE_TOP = 1;

    void initialize(const Value& datas = {}) override;
    void destroy() override;

    /// Replaces any request that is pending.
    void getScores(int page);

    Child<UIButtonSelected> all_mc{this, "all_mc"};
    Child<UIButtonSelected> fb_mc{this, "fb_mc"};
    Child<UIButtonSelected> me_mc{this, "me_mc"};
    Child<UIButtonSelected> player_mc{this, "player_mc"};
    Child<UIButton> prev_mc{this, "prev_mc"};
    Child<UIButton> next_mc{this, "next_mc"};
    Child<UIButton> exit_btn{this, "exit_btn"};
    Child<MovieClip> load_mc{this, "load_mc"};

private:
    enum class Jump
    {
        None,
        Me,
        Top
    };

    void showFriends();
    void showEverybody();
    void jumpToMe() { turnTo(REQ_PAGE_ME, Jump::Me); }
    void jumpToTop() { turnTo(REQ_PAGE_TOP, Jump::Top); }
    void showPrevious() { turnTo(m_page - 1, Jump::None); }
    void showNext() { turnTo(m_page + 1, Jump::None); }
    void turnTo(int page, Jump jump);

    void onScores(const Value& answer);
    void onProfiles(const FacebookMgrEvent& event);
    void fillLine(int index, const FacebookUsers& users);
    void enableControls();

    void askPictures();
    void onPicture(const FacebookMgrEvent& event);
    void dropPendingWork();
    Ref<HighScorePlayerLine> line(int index) const;

    /// A list of uids on the friends tab; unset on the other.
    Value m_filterIds;
    Jump m_jump = Jump::Me;
    int m_page = 1;
    int m_maxPage = 1;
    Value m_entries;

    std::optional<int> m_pendingCall;
    Ref<FacebookGraphUsersCollection> m_pendingProfiles;
    Ref<FacebookPictureWatch> m_pictureWatch;
    std::map<std::string, int> m_lineOfUid;
};

} // namespace glisk
