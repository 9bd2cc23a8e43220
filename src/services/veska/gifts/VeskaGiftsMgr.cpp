/*
 * Keeps the received and sent gifts, and takes one sending at a time through the host page.
 * sendGift() remembers the article, onRequestDone() takes the page's choice of recipients, and
 * registerGifts() makes one record for each of them, keeps it here and sends the whole list to the
 * remoting manager. The outcome goes to VeskaLoader.
 */
#include "services/veska/gifts/VeskaGiftsMgr.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/outside/HostPage.hpp"
#include "runtime/time/Clock.hpp"
#include "services/veska/VeskaGameRemotingMgr.hpp"
#include "services/veska/VeskaGameRemotingMgrMethods.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaShopArticle.hpp"
#include "services/viral/FacebookMgrVeska.hpp"

namespace glisk {

namespace {

// The integer division drops the milliseconds: 1999 ms gives 1.
int secondsSince1970()
{
    const std::int64_t seconds = runtime().clock().epochMillis() / 1000;
    return toInt(static_cast<double>(seconds));
}

} // namespace

void VeskaGiftsMgr::initialize(const Value& received, const Value& sent)
{
    for (const Value& entry : received.items()) {
        m_received.push_back(VeskaGiftsMgrDatas::fromObject(entry));
        VeskaLoader::getInstance().trackEvent("veska", "received_gifts", m_received.back().type);
    }
    for (const Value& entry : sent.items())
        m_sent.push_back(VeskaGiftsMgrDatas::fromObject(entry));
}

// The limit is strict: a gift sent exactly 86400 seconds ago no longer counts. A recipient of two
// recent gifts is listed twice.
std::vector<std::string> VeskaGiftsMgr::getRecentRecipients() const
{
    std::vector<std::string> recipients;
    for (const VeskaGiftsMgrDatas& gift : m_sent) {
        if (gift.tick > secondsSince1970() - TIME_BEETWEN_TO_GIFT)
            recipients.push_back(gift.to);
    }
    return recipients;
}

// m_announced is the index of the next gift to hand out and stops at the size of m_received.
std::optional<VeskaGiftsMgrDatas> VeskaGiftsMgr::askNextGiftNotifs()
{
    if (m_announced == m_received.size())
        return std::nullopt;
    return m_received[m_announced++];
}

void VeskaGiftsMgr::sendGift(const VeskaShopArticle& article)
{
    m_idGift = article.id;
    ++m_requests;
    callHostPage("sendGift", {article.id, article.title().text});
}

void VeskaGiftsMgr::onRequestDone(const Value& result)
{
    // Emptied at once, so that a second answer to the same request finds no article and is
    // ignored.
    const auto idGift = std::exchange(m_idGift, std::nullopt);
    if (!idGift)
        return;
    if (result["to"].items().empty())
        VeskaLoader::getInstance().onCancelGift();
    else
        registerGifts(*idGift, result);
}

void VeskaGiftsMgr::registerGifts(const std::string& idGift, const Value& result)
{
    // Without a known profile, the gifts are recorded with an empty sender.
    const auto player = FacebookMgrVeska::getInstance().getMyProfile();
    Value records = Value::list();
    for (const std::string& recipient : result["to"].toStrings()) {
        m_sent.push_back(
            {result["request"].toString(), player ? player->uid : "", recipient, idGift, secondsSince1970()});
        records.push(m_sent.back().toObject());
    }

    // If gift 1 is answered after sendGift() has begun gift 2, request is 1 and m_requests is 2,
    // so the report is dropped and cannot settle the newer pop-up.
    const auto unlessOutdated = [this](void (VeskaLoader::*report)()) {
        return guarded(this, [this, report, request = m_requests](const Value&) {
            if (request == m_requests)
                (VeskaLoader::getInstance().*report)();
        });
    };
    VeskaLoader& loader = VeskaLoader::getInstance();
    loader.getRemotingGameMgr().call(VeskaGameRemotingMgrMethods::REGISTER_GIFTS, records,
                                     unlessOutdated(&VeskaLoader::onValidGift),
                                     unlessOutdated(&VeskaLoader::onFailedGift));
    loader.trackEvent("veska", "sent_gifts", idGift, static_cast<int>(records.size()));
}

} // namespace glisk
