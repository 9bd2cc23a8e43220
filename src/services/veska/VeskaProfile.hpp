#pragma once

#include "runtime/events/EventDispatcher.hpp"
#include "services/veska/VeskaEnergyMgr.hpp"
#include "services/veska/VeskaGameMgr.hpp"
#include "services/veska/VeskaMoneyMgr.hpp"
#include "services/veska/VeskaStockMgr.hpp"
#include "services/veska/VeskaWinRules.hpp"

#include <cstdint>

namespace glisk {

class AScore;
class SlotMachineModuleDatas;
class Timer;
class VeskaGiftsMgr;
struct VeskaShopArticle;

/// The player as the game server knows them, built from its answer to "Init". Purchases and uses change it
/// before the server has answered and are not undone: the next login brings the server's figures back.
///
/// The stock is empty until initStock(), and energy and levels until loadWinAndUseDescription(); only the
/// browser edition calls those.
class VeskaProfile : public EventDispatcher
{
public:
    using Callback = std::function<void(const Value&)>;

    static constexpr std::string_view WIN_AND_USE_EVENT_TYPE_SCORE = winRules::SCORE;
    static constexpr std::string_view WIN_AND_USE_EVENT_TYPE_XP = winRules::XP;
    static constexpr std::string_view WIN_AND_USE_EVENT_TYPE_STAT = winRules::STAT;
    static constexpr std::string_view WIN_AND_USE_EVENT_TYPE_ID = winRules::IDENTIFIER;
    /// Milliseconds between two regenerations of the energy.
    static constexpr int INTERPOLATE_OFFSET = 1000;

    /// Answers the profile's records, unset when it has none that can be read. What the answer lacks is 0 or
    /// empty. Throws Error when it is no record at all, or its profile is not XML.
    Value initialize(const Value& answer, const std::function<Ref<AScore>(int)>& scoreClass);
    void initStock();
    /// Loads the file of the setting "winAndUseDatas" and sends VeskaLoaderEvent::WINANDUSE_READY, or
    /// ErrorEvent::IO_ERROR when there is no such file to be had.
    void loadWinAndUseDescription();
    const Ref<XmlDocument>& getDescrWinAndUse() const { return m_winAndUse; }
    /// Another player has connected. The data stay as they are.
    virtual void logout() {}

    int zots() const { return m_money.zots(); }
    void setZots(int zots) { m_money.setZots(zots); }
    int cash() const { return m_money.cash(); }
    void setCash(int cash) { m_money.setCash(cash); }

    /// The best score.
    const Ref<AScore>& score() const { return m_score; }
    /// Keeps the score if it is the best, and grants what the run has won.
    void updateScore(Ref<AScore> score, const Value& stats);

    int totalCodes() const { return m_totalCodes; }
    int totalReceivedGifts() const { return m_totalReceivedGifts; }
    int totalSentGifts() const { return m_totalSentGifts; }
    void addSentGifts(int n);

    VeskaEnergyMgr& getEnergyMgr() { return m_energy; }
    VeskaGameMgr& getGameMgr() { return m_game; }
    const Ref<VeskaGiftsMgr>& getGiftsMgr() const { return m_gifts; }
    const Ref<SlotMachineModuleDatas>& getSlotMachineDatas() const { return m_slotMachine; }

    VeskaStockItem getStockItem(const std::string& id) const { return m_stock.getItem(id); }
    VeskaStockMgr::Items getStockItems(const std::vector<std::string>& ids) const;
    bool hasItem(const std::string& id) const { return getStockItem(id).nb > 0; }
    /// Whether every item of the article is owned and, with `upgradesOnly`, is an upgrade. False for an
    /// unknown article.
    bool hasArticle(std::string_view id, bool upgradesOnly = true) const;
    /// Takes the server's answer to "GetStock".
    void updateStock(const Value& serverStock) { m_stock.update(serverStock); }

    bool canBuyArticleWithZots(const VeskaShopArticle& article) const;
    bool canBuyArticleWithCash(const VeskaShopArticle& article) const;
    /// These do not check the balance. `answered` gets the server's verdict, which is true for a success;
    /// `failed` runs when none came.
    void buyArticleWithZots(const VeskaShopArticle& article, Callback answered, Callback failed = nullptr);
    void buyArticleWithCash(const VeskaShopArticle& article, Callback answered, Callback failed = nullptr);
    void useItem(const std::string& id, Callback answered = nullptr, Callback failed = nullptr);

    /// Pays the energy that one unit of the statistic costs.
    void automaticUse(const std::string& stat);
    /// Grants what a run ("score") or a new level ("xp") wins.
    void win(std::string_view event, const Value& stats = {}, int score = -1);
    /// Grants what a statistic ("stats") or an identifier ("identifier") wins.
    void update(std::string_view event, const std::string& key, const Value& value = {});
    /// Grants what a statistic wins, as `update` does with "stats".
    void winItemOfStat(const std::string& stat, const Value& value = {});

    /// Sets the clock that follows the server's.
    void setServerTime(double seconds);
    /// The application's clock minus the server's, in milliseconds.
    double initTimeStampOffset() const { return m_clockOffset; }
    int getDayTime() const { return getDayTimeSec(); }
    int getDayTimeSec() const;
    double getDayTimeMs() const;
    /// Seconds since the clock was set.
    int getDuration() const;

private:
    pugi::xml_node inventory() const;
    void onWinAndUseLoaded(Ref<XmlDocument> winAndUse);
    void onTick();
    void grant(const VeskaShopArticle& article, std::string_view action, int price);

    Ref<XmlDocument> m_profileXml;
    Ref<XmlDocument> m_winAndUse;
    Ref<AScore> m_score;
    VeskaMoneyMgr m_money;
    VeskaStockMgr m_stock;
    VeskaEnergyMgr m_energy;
    VeskaGameMgr m_game;
    Ref<VeskaGiftsMgr> m_gifts;
    Ref<SlotMachineModuleDatas> m_slotMachine;
    Ref<Timer> m_tick;
    int m_totalCodes = 0;
    int m_totalReceivedGifts = 0;
    int m_totalSentGifts = 0;
    int m_startTime = 0;
    double m_clockOffset = 0;
};

} // namespace glisk
