/*
 * Builds the player's state from the server's login answer and keeps it current as runs,
 * purchases, uses and statistics come in. initialize() has to come first, since the stock and the
 * energy are read from the profile XML it parses. loadWinAndUseDescription() then hands the rule
 * document to the managers and starts the energy timer. After that, win() and update() spread
 * events over the energy, money, level and stock managers. What depends on time uses a clock
 * derived from the server's.
 */
#include "services/veska/VeskaProfile.hpp"

#include "framework/system/Config.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/events/ErrorEvent.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/time/Timer.hpp"
#include "services/score/AScore.hpp"
#include "services/veska/VeskaCatalogue.hpp"
#include "services/veska/VeskaGameRemotingMgr.hpp"
#include "services/veska/VeskaGameRemotingMgrMethods.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaShopMgr.hpp"
#include "services/veska/events/VeskaLoaderEvent.hpp"
#include "services/veska/gifts/VeskaGiftsMgr.hpp"
#include "services/veska/slotmachine/SlotMachineModuleDatas.hpp"
#include "services/viral/FacebookMgrVeska.hpp"

#include <algorithm>
#include <cmath>

namespace glisk {

namespace {

// The records are JSON text inside an XML element. Empty or unreadable text gives an unset value,
// so it does not stop the login.
Value recordsOf(pugi::xml_node records)
{
    const std::string text = catalogue::textOf(records);
    try {
        return text.empty() ? Value() : json::decode(text);
    } catch (const Error& error) {
        Log::warning("The profile's records cannot be read: {}", error.what());
        return {};
    }
}

// A connect stores a flag, and the host page gives a text.
bool isLiked(std::string_view setting)
{
    return Config::get(setting).toString() == "true";
}

// The request carries the id alone; price and quantity are not sent.
void callAbout(std::string_view method, const std::string& id, VeskaProfile::Callback answered,
               VeskaProfile::Callback failed)
{
    VeskaLoader::getInstance().getRemotingGameMgr().call(method, Value::map({{"id", id}}),
                                                         std::move(answered), std::move(failed));
}

} // namespace

Value VeskaProfile::initialize(const Value& answer, const std::function<Ref<AScore>(int)>& scoreClass)
{
    // This check and the parse below throw before any member is replaced, so after either the
    // profile is as it was.
    if (!answer.isMap())
        throw Error("The answer to \"Init\" is not a record");
    m_profileXml = XmlDocument::parse(answer["profile"]["profile"].toString());
    const pugi::xml_node root = m_profileXml->root();

    // The money and level managers are replaced here and get the rule document only in
    // onWinAndUseLoaded().
    m_money = VeskaMoneyMgr(answer["zots"].toInt(), answer["cash"].toInt());
    m_score = scoreClass(answer["score"].toInt());
    // The callback turns a new level into a win() of cash. It captures this, so it must not be
    // called once the profile is gone.
    m_game = VeskaGameMgr(catalogue::intOf(root.child("profile").child("datas").child("xp")),
                          [this] { win(WIN_AND_USE_EVENT_TYPE_XP); });
    m_totalCodes = answer["totalCodes"].toInt();
    m_totalReceivedGifts = answer["totalReceivedGifts"].toInt();
    m_totalSentGifts = answer["totalSentGifts"].toInt();
    setServerTime(answer["tick"].toNumber());

    m_slotMachine =
        make<SlotMachineModuleDatas>(answer["slotMachine"], FacebookMgrVeska::getInstance().getNbAppFriends(),
                                     isLiked("hasLikedGame"), isLiked("hasLikedTarvik"));
    m_gifts = make<VeskaGiftsMgr>();
    m_gifts->initialize(answer["gifts"]["received"], answer["gifts"]["sent"]);
    return recordsOf(root.child("records"));
}

pugi::xml_node VeskaProfile::inventory() const
{
    return catalogue::rootOf(m_profileXml).child("profile").child("inventory");
}

void VeskaProfile::initStock()
{
    // A fresh manager keeps nothing of an earlier stock. It also lacks the rule document, so this
    // has to run before onWinAndUseLoaded() passes that on.
    m_stock = {};
    m_stock.initialize(inventory().child("stock"));
}

void VeskaProfile::loadWinAndUseDescription()
{
    catalogue::load("winAndUseDatas", guarded(this, &VeskaProfile::onWinAndUseLoaded));
}

void VeskaProfile::onWinAndUseLoaded(Ref<XmlDocument> winAndUse)
{
    // On a failed load the managers keep what they had, and no timer is started.
    if (!winAndUse)
        return dispatchEvent(ErrorEvent(ErrorEvent::IO_ERROR, "The win-and-use description is missing"));

    m_winAndUse = std::move(winAndUse);
    m_energy.initialize(inventory().child("energy"), m_winAndUse);
    m_money.initialize(m_winAndUse);
    m_game.initialize(m_winAndUse);
    m_stock.initWinAndUse(m_winAndUse);
    // A second load keeps the running timer; another one would call onTick() twice in each
    // interval.
    if (!m_tick) {
        m_tick = make<Timer>(INTERPOLATE_OFFSET);
        m_tick->addEventListener(Timer::TIMER, {this, &VeskaProfile::onTick});
        m_tick->start();
    }
    // Sent last, so that listeners find the managers supplied with their rules.
    dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::WINANDUSE_READY));
}

void VeskaProfile::onTick()
{
    // The tick passes the current time, not an elapsed amount, and the display is refreshed only
    // when interpolate() answers true.
    if (m_energy.interpolate(getDayTimeSec()))
        VeskaLoader::getInstance().updateDisplayedEnergy();
}

void VeskaProfile::updateScore(Ref<AScore> score, const Value& stats)
{
    // Read before the score is moved from, since win() needs the points whether or not they are a
    // record. A tie keeps the older score: against a best of 500, another 500 changes nothing and
    // 501 replaces it.
    const int points = score->score();
    if (!m_score || points > m_score->score())
        m_score = std::move(score);
    win(WIN_AND_USE_EVENT_TYPE_SCORE, stats, points);
}

void VeskaProfile::addSentGifts(int n)
{
    m_totalSentGifts = wrappingAdd(m_totalSentGifts, n);
}

VeskaStockMgr::Items VeskaProfile::getStockItems(const std::vector<std::string>& ids) const
{
    // Keyed by id, so an id given twice yields one entry.
    VeskaStockMgr::Items items;
    for (const std::string& id : ids)
        items[id] = getStockItem(id);
    return items;
}

bool VeskaProfile::hasArticle(std::string_view id, bool upgradesOnly) const
{
    const auto& shop = VeskaLoader::getInstance().shopMgr;
    const std::optional<VeskaShopArticle> article = shop ? shop->getVeskaShopArticle(id) : std::nullopt;
    // Over an article with no lines all_of is true, so such an article counts as owned. With
    // upgradesOnly, a line that has no description makes the answer false.
    return article && std::ranges::all_of(article->items, [&](const VeskaShopArticleItem& line) {
               const std::optional<VeskaItemDesc> desc = line.desc();
               return hasItem(line.id) && (!upgradesOnly || (desc && desc->hasUpgrade()));
           });
}

bool VeskaProfile::canBuyArticleWithZots(const VeskaShopArticle& article) const
{
    return zots() >= article.price_zots;
}

bool VeskaProfile::canBuyArticleWithCash(const VeskaShopArticle& article) const
{
    return cash() >= article.price_cash;
}

void VeskaProfile::buyArticleWithZots(const VeskaShopArticle& article, Callback answered, Callback failed)
{
    // The price goes in as a negative change, 30 as -30. It is negated as a double because the
    // lowest int has no positive counterpart and negating it would overflow.
    VeskaLoader::getInstance().zotsOperation(toInt(-double(article.price_zots)));
    grant(article, "buy with zots", article.price_zots);
    callAbout(VeskaGameRemotingMgrMethods::BUY_ITEM_WITH_ZOTS, article.id, std::move(answered),
              std::move(failed));
}

void VeskaProfile::buyArticleWithCash(const VeskaShopArticle& article, Callback answered, Callback failed)
{
    // Same order as for zots: balance, goods, then the request, whose callbacks therefore run on a
    // profile that already holds the article.
    VeskaLoader::getInstance().cashOperation(toInt(-double(article.price_cash)));
    grant(article, "buy with cash", article.price_cash);
    callAbout(VeskaGameRemotingMgrMethods::BUY_ITEM_WITH_CASH, article.id, std::move(answered),
              std::move(failed));
}

void VeskaProfile::grant(const VeskaShopArticle& article, std::string_view action, int price)
{
    for (const VeskaShopArticleItem& line : article.items)
        m_stock.addItem(line.id, line.quantity);
    VeskaLoader::getInstance().trackEvent("veska", action, article.id, price);
}

void VeskaProfile::useItem(const std::string& id, Callback answered, Callback failed)
{
    VeskaLoader& veska = VeskaLoader::getInstance();
    m_stock.useItem(id, 1);
    // Only an item of the energy type has an effect here. One of another type, or without a
    // description, is just taken from the stock and reported.
    if (const auto desc = getStockItem(id).desc(); desc && desc->type == VeskaItemDesc::TYPE_ENERGY) {
        m_energy.addEnergyByItem(*desc, getDayTimeSec());
        veska.updateDisplayedEnergy();
    }
    callAbout(VeskaGameRemotingMgrMethods::USE_ITEM, id, std::move(answered), std::move(failed));
    veska.trackEvent("veska", "use", id);
}

void VeskaProfile::automaticUse(const std::string& stat)
{
    if (m_energy.automaticUse(stat, getDayTimeSec()))
        VeskaLoader::getInstance().updateDisplayedEnergy();
}

// A score goes to energy, zots and experience; any other event goes to winCashOfEvent(), which
// ignores all but "xp". When a run brings a new level, the callback given to m_game enters this
// method again with "xp", and that call takes the other branch, so the nesting ends there.
void VeskaProfile::win(std::string_view event, const Value& stats, int score)
{
    if (event == WIN_AND_USE_EVENT_TYPE_SCORE) {
        m_energy.winEnergyOfEvent(event, stats, getDayTimeSec());
        m_money.winZotsOfEvent(event, stats, score);
        m_game.winXpOfEvent(event, stats, score);
    } else {
        m_money.winCashOfEvent(event);
    }
}

// A statistic can win only stock items, an identifier both stock items and zots. Other events,
// "score" and "xp" among them, do nothing here and belong to win().
void VeskaProfile::update(std::string_view event, const std::string& key, const Value& value)
{
    if (event == WIN_AND_USE_EVENT_TYPE_STAT) {
        winItemOfStat(key, value);
    } else if (event == WIN_AND_USE_EVENT_TYPE_ID) {
        m_stock.winItemOfEvent(event, key, value);
        // The key takes the place of the data, because for this event winZotsOfEvent() reads the
        // identifier from there.
        m_money.winZotsOfEvent(event, key);
    }
}

void VeskaProfile::winItemOfStat(const std::string& stat, const Value& value)
{
    m_stock.winItemOfEvent(WIN_AND_USE_EVENT_TYPE_STAT, stat, value);
}

// Stores the distance between the two clocks, so later readings need no server. With the
// application at 5,000 ms and the server at 100 s, the offset is 5,000 - 100,000 = -95,000; at
// 7,000 ms getDayTimeMs() gives 102,000, and getDuration() 2. A time that is not finite counts as
// 0.
void VeskaProfile::setServerTime(double seconds)
{
    const double usable = std::isfinite(seconds) ? seconds : 0;
    m_startTime = toInt(usable);
    m_clockOffset = double(runtime().now()) - usable * 1000;
}

double VeskaProfile::getDayTimeMs() const
{
    return roundHalfUp(double(runtime().now()) - m_clockOffset);
}

int VeskaProfile::getDayTimeSec() const
{
    // Rounded, not cut off: 102,499 ms is 102 s and 102,500 ms is already 103 s.
    return toInt(roundHalfUp(getDayTimeMs() / 1000));
}

int VeskaProfile::getDuration() const
{
    // Subtracted as doubles, since the difference of two distant ints could overflow.
    return toInt(double(getDayTimeSec()) - m_startTime);
}

} // namespace glisk
