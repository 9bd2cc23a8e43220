/*
 * Pages through the scores in a chain of asynchronous steps. getScores() blocks the buttons and
 * asks for a page, onScores() keeps the entries and asks for their players' profiles, and
 * onProfiles() fills the lines, frees the buttons and asks for pictures, which onPicture() places
 * as they come. dropPendingWork() ends the former chain before a new one starts, so late answers
 * do not mix with the page on show.
 */
#include "services/veska/pelmo/VeskaScoresPelmoDefaultInterS.hpp"

#include "framework/loader/VornLoader.hpp"
#include "framework/utils/UtilsMovieClip.hpp"
#include "runtime/display/Bitmap.hpp"
#include "services/veska/VeskaGameRemotingMgr.hpp"
#include "services/veska/VeskaGameRemotingMgrMethods.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/pelmo/HighScorePlayerLine.hpp"
#include "services/viral/FacebookGraphUsersCollection.hpp"
#include "services/viral/FacebookMgrVeska.hpp"

#include <algorithm>

namespace glisk {
namespace {

using Board = VeskaScoresPelmoDefaultInterS;

/// Keeps the ranks of any answer within an int.
constexpr int LAST_POSSIBLE_PAGE = 100'000'000;

} // namespace

void Board::initialize(const Value& datas)
{
    PopUpContentInterS::initialize(datas);
    exit_btn->addEventListener(MouseEvent::CLICK, {this, &Board::close});
    prev_mc->addEventListener(MouseEvent::CLICK, {this, &Board::showPrevious});
    next_mc->addEventListener(MouseEvent::CLICK, {this, &Board::showNext});
    player_mc->addEventListener(MouseEvent::CLICK, {this, &Board::jumpToTop});
    me_mc->addEventListener(MouseEvent::CLICK, {this, &Board::jumpToMe});
    all_mc->addEventListener(MouseEvent::CLICK, {this, &Board::showEverybody});
    fb_mc->addEventListener(MouseEvent::CLICK, {this, &Board::showFriends});
    showFriends();
}

void Board::destroy()
{
    dropPendingWork();
    PopUpContentInterS::destroy();
}

void Board::showFriends()
{
    m_filterIds = uidsOf(FacebookMgrVeska::getInstance().getFriendsGame());
    // The player is added to the friends, or the own score would be filtered out.
    m_filterIds.push(FacebookMgrVeska::getInstance().myUid());
    jumpToMe();
}

void Board::showEverybody()
{
    // An unset value means no filter. enableControls() relies on this to tell which tab to select.
    m_filterIds = {};
    jumpToMe();
}

void Board::turnTo(int page, Jump jump)
{
    m_jump = jump;
    getScores(page);
}

void Board::getScores(int page)
{
    if (isCleaned())
        return;
    // Blocked until enableControls() frees those that suit the page that has arrived.
    for (UIButton* button :
         std::initializer_list<UIButton*>{&*all_mc, &*fb_mc, &*player_mc, &*me_mc, &*prev_mc, &*next_mc})
        button->askDisable();
    load_mc->setVisible(true);
    load_mc->gotoAndStop(1);
    UtilsMovieClip::recursivePlay(*load_mc);
    // A page that is still loading is given up here, so that its answer cannot fill the lines of
    // this one.
    dropPendingWork();
    for (int index = 0; index < MAX_COUNT; ++index)
        line(index)->hide();

    m_pendingCall = VeskaLoader::getInstance().getRemotingGameMgr().call(
        VeskaGameRemotingMgrMethods::GET_SCORES,
        Value::map({{"page", page},
                    {"length", MAX_COUNT},
                    {"id", FacebookMgrVeska::getInstance().myUid()},
                    {"ids", m_filterIds}}),
        guarded(this, &Board::onScores));
}

void Board::onScores(const Value& answer)
{
    // Already answered, so dropPendingWork() must not cancel it any more.
    m_pendingCall.reset();
    // A page of 0 or less counts as 1, which keeps the ranks from falling below 1.
    m_page = std::clamp(answer["page"].toInt(), 1, LAST_POSSIBLE_PAGE);
    // Rounds up: MAX_COUNT scores make one page and MAX_COUNT + 1 make two. An answer of 0 still
    // gives one page.
    m_maxPage = (std::max(answer["max"].toInt(), 1) - 1) / MAX_COUNT + 1;
    m_entries = answer["scores"];

    std::vector<std::string> ids;
    for (std::size_t index = 0; index < MAX_COUNT && index < m_entries.items().size(); ++index)
        ids.push_back(m_entries.item(index)["id"].toString());
    // The local reference holds the collection through getProfiles(), even if onProfiles() runs
    // within that call and empties the member.
    const auto profiles = m_pendingProfiles = make<FacebookGraphUsersCollection>();
    profiles->addEventListener(FacebookMgrEvent::ON_GET_PROFILES, {this, &Board::onProfiles});
    FacebookMgrVeska::getInstance().getProfiles(profiles, ids);
}

void Board::onProfiles(const FacebookMgrEvent& event)
{
    dropPendingWork();
    load_mc->gotoAndStop(1);
    UtilsMovieClip::recursiveStop(*load_mc);
    load_mc->setVisible(false);
    m_lineOfUid.clear();
    for (int index = 0; index < MAX_COUNT; ++index)
        fillLine(index, *event.users());
    enableControls();
    askPictures();
}

void Board::fillLine(int index, const FacebookUsers& users)
{
    const Ref<HighScorePlayerLine> shown = line(index);
    // Clears the look of the previous page, since a line that was the player's own may now belong
    // to somebody else or stay empty.
    shown->setState(HighScorePlayerLine::STATE_NORMAL);
    const Value& entry = m_entries.item(static_cast<std::size_t>(index));
    const auto found = users.find(entry["id"].toString());
    // Tested before found is dereferenced. A line that ends here is missing from m_lineOfUid, so
    // no picture is asked for it.
    if (!entry.isMap() || found == users.end()) {
        shown->hide();
        return;
    }

    const auto& [uid, user] = *found;
    // Lets onPicture() find the line again. A uid listed twice keeps just its last line.
    m_lineOfUid[uid] = index;
    if (std::ssize(users) <= index) {
        shown->setState(HighScorePlayerLine::STATE_DEFI);
        shown->fillInvitPlayer(uid, user->first_name);
        return;
    }
    if (uid == FacebookMgrVeska::getInstance().myUid())
        shown->setState(HighScorePlayerLine::STATE_PLAYER);
    // Ranks run on across pages: the first line of page 3 gets 2 * MAX_COUNT + 1.
    shown->fill(std::to_string((m_page - 1) * MAX_COUNT + index + 1), user->first_name,
                VeskaLoader::getInstance().getFormattedScore(entry["score"].toInt()));
}

void Board::enableControls()
{
    for (UIButtonSelected* tab : {&*fb_mc, &*all_mc}) {
        tab->askEnable();
        tab->unselect();
    }
    (m_filterIds.isSet() ? *fb_mc : *all_mc).select();

    // Buttons not enabled from here on stay disabled from getScores(). On page 1 of 3, for
    // example, next is enabled and previous is not.
    if (m_jump != Jump::Top && m_page > 1)
        player_mc->askEnable();
    if (m_jump != Jump::Me)
        me_mc->askEnable();
    if (m_page > 1)
        prev_mc->askEnable();
    if (m_page < m_maxPage)
        next_mc->askEnable();
}

void Board::askPictures()
{
    std::vector<std::string> uids;
    for (const auto& [uid, index] : m_lineOfUid)
        uids.push_back(uid);
    if (uids.empty())
        return;

    // Started before the request, so that pictures reported during the call are not missed.
    m_pictureWatch = make<FacebookPictureWatch>(Listener{this, &Board::onPicture});
    m_pictureWatch->start();
    FacebookMgrVeska::getInstance().getPicturesProfiles(uids);
}

void Board::onPicture(const FacebookMgrEvent& event)
{
    const Ref<FacebookGraphUser> user = event.user();
    // An event without a user, or about somebody who is not on this page, is passed over.
    const auto found = user ? m_lineOfUid.find(user->uid) : m_lineOfUid.end();
    if (found == m_lineOfUid.end())
        return;
    // No address, or a display that is not a bitmap, gives null, and the line falls back to its
    // empty picture.
    const auto picture =
        user->picture().empty() ? nullptr : as<Bitmap>(VornLoader::getDisplay(user->picture()));
    if (picture)
        line(found->second)->setPicture(picture->bitmapData());
    else
        line(found->second)->setNoPicture();
}

void Board::dropPendingWork()
{
    // Each member is emptied before its work is ended, so a repeated call finds nothing to do.
    if (const auto call = std::exchange(m_pendingCall, std::nullopt))
        VeskaLoader::getInstance().getRemotingGameMgr().cancelCall(*call);
    // The request for profiles is not cancelled, only no longer listened to.
    if (const auto profiles = std::exchange(m_pendingProfiles, nullptr))
        profiles->removeEventListener(FacebookMgrEvent::ON_GET_PROFILES, {this, &Board::onProfiles});
    if (const auto watch = std::exchange(m_pictureWatch, nullptr))
        watch->stop();
}

Ref<HighScorePlayerLine> Board::line(int index) const
{
    // The lines are children numbered from 0, so index 3 is "score3_mc".
    return get<HighScorePlayerLine>("score" + std::to_string(index) + "_mc");
}

} // namespace glisk
