#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

class XmlDocument;

/// The wallet: zots, which are won in play, and cash, which is bought. Neither has a lower bound, and the
/// host page is not told of changes made here.
class VeskaMoneyMgr
{
public:
    explicit VeskaMoneyMgr(int zots = 0, int cash = 0) : m_zots(zots), m_cash(cash) {}

    void initialize(Ref<XmlDocument> winAndUse) { m_winAndUse = std::move(winAndUse); }

    int zots() const { return m_zots; }
    void setZots(int zots) { m_zots = zots; }
    int cash() const { return m_cash; }
    void setCash(int cash) { m_cash = cash; }

    /// `data` is a map of statistics for the event "score", and the identifier for "identifier".
    void winZotsOfEvent(std::string_view event, const Value& data, int score = -1);
    /// One unit for the event "xp", which is a new level.
    void winCashOfEvent(std::string_view event);

private:
    int m_zots;
    int m_cash;
    Ref<XmlDocument> m_winAndUse;
};

} // namespace glisk
