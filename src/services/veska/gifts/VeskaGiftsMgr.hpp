#pragma once

#include "services/veska/gifts/VeskaGiftsMgrDatas.hpp"

#include <optional>

namespace glisk {

struct VeskaShopArticle;

/// The gifts that the player has received and sent.
class VeskaGiftsMgr : public Object
{
public:
    using Gifts = std::vector<VeskaGiftsMgrDatas>;

    /// In seconds.
    static constexpr int TIME_BEETWEN_TO_GIFT = 86400;

    /// Takes the two lists of the login answer.
    void initialize(const Value& received, const Value& sent);

    const Gifts& getReceivedGifts() const { return m_received; }
    const Gifts& getSentGifts() const { return m_sent; }
    /// Who has been sent a gift within the last TIME_BEETWEN_TO_GIFT.
    std::vector<std::string> getRecentRecipients() const;
    /// The next received gift to announce. Each is given out once.
    std::optional<VeskaGiftsMgrDatas> askNextGiftNotifs();

    /// Has the host page ask for whom it is. The page answers through onRequestDone().
    void sendGift(const VeskaShopArticle& article);
    /// Takes {request, to}, or a false value when the player cancelled. Ignored unless sendGift() waits for
    /// it.
    void onRequestDone(const Value& result);

private:
    void registerGifts(const std::string& idGift, const Value& result);

    Gifts m_received;
    Gifts m_sent;
    std::size_t m_announced = 0;
    /// The article whose recipients are being chosen.
    std::optional<std::string> m_idGift;
    /// Counts the calls of sendGift(), so that a late answer is not taken for a later gift's.
    int m_requests = 0;
};

} // namespace glisk
