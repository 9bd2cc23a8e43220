/*
 * Plays three advertisement services on this machine: each call is recorded through the StandIn
 * base, and the Conduct that comes back decides which outcome events the network's listeners get.
 * Calls that show or cache an ad go through answerLater(), so their events come from its callback.
 * Each network object has one card, held by HouseAds, whose button fires the closing events. Only
 * Conduct::Answer puts a card up.
 */
#include "local/LocalAdNetworks.hpp"

#include "local/StandInDialog.hpp"

namespace glisk {
namespace {

constexpr Phrase TITLE{
    .en = "Advertisement", .fr = "Publicité", .de = "Werbung", .es = "Publicidad", .pt = "Publicidade"};
constexpr Phrase MESSAGE{.en = "Nothing to sell, just fresh snow. Thanks for playing!",
                         .fr = "Rien à vendre, juste de la poudreuse. Merci de jouer !",
                         .de = "Nichts zu verkaufen, nur Neuschnee. Danke fürs Spielen!",
                         .es = "Nada que vender, solo nieve fresca. ¡Gracias por jugar!",
                         .pt = "Nada à venda, só neve fresca. Valeu por jogar!"};
constexpr Phrase CLOSE{.en = "Close", .fr = "Fermer", .de = "Schließen", .es = "Cerrar", .pt = "Fechar"};

void report(const AdNetwork& network, std::initializer_list<EventType> outcomes)
{
    for (const EventType outcome : outcomes)
        network.outcomes().dispatchEvent(Event(outcome));
}

void report(const AdNetwork& network, EventType outcome)
{
    // The braces select the list form above. With a bare outcome this function would call itself
    // without end.
    report(network, {outcome});
}

} // namespace

void HouseAds::showCard(std::function<void()> onClosed)
{
    // The old card must go first: m_card is overwritten below, and removeCard() could not reach
    // that card afterwards.
    removeCard();
    const auto card = StandInDialog::open("local.HouseAd");
    card->setText("txtTitle", TITLE.text());
    card->setText("txtMessage", MESSAGE.text());
    card->addAnswer("adClose", CLOSE.text(), guarded(this, std::move(onClosed)));
    m_card = card;
}

void HouseAds::removeCard()
{
    // m_card does not keep the card alive. Once the card is gone, lock() gives nothing and the
    // call does nothing.
    if (const auto card = m_card.lock())
        card->close();
}

void LocalChartboost::startSession(const std::string& appId, const std::string&)
{
    receive("startSession", Value::list({appId}));
}

void LocalChartboost::cacheInterstitial()
{
    answerLater("cacheInterstitial", Value::list(), [this](Conduct conduct) {
        // Set when the answer arrives, not when the call is made. Any conduct but Answer clears
        // it, even if an earlier ad was cached.
        m_cached = conduct == Conduct::Answer;
        if (conduct == Conduct::Garbage)
            return report(*this, {CLOSED, CLICKED, DISMISSED});
        report(*this, m_cached ? CACHED : FAILED_TO_LOAD);
    });
}

void LocalChartboost::showInterstitial()
{
    // The cached ad is spent at once, whatever the answer will be, so hasCachedInterstitial() is
    // false until an answer to cacheInterstitial() sets it again.
    m_cached = false;
    answerLater("showInterstitial", Value::list(), [this](Conduct conduct) {
        if (conduct == Conduct::Garbage)
            return report(*this, {CACHED, DISMISSED, DISMISSED});
        if (conduct != Conduct::Answer)
            return report(*this, FAILED_TO_LOAD);
        showCard([this] {
            report(*this, DISMISSED);
            report(*this, CLOSED);
        });
    });
}

void LocalAdMob::init(const std::string& adUnitId)
{
    receive("init", Value::list({adUnitId}));
}

void LocalAdMob::showInterstitial(const std::vector<std::string>& testDevices)
{
    Value devices = Value::list();
    for (const std::string& id : testDevices)
        devices.push(id);
    // The ids go in as one nested list, so the record has a single argument however many devices
    // there are.
    answerLater("showInterstitial", Value::list({devices}), [this](Conduct conduct) {
        if (conduct == Conduct::Garbage)
            return report(*this, {SCREEN_DISMISSED, LEAVE_APPLICATION, RECEIVED, RECEIVED});
        if (conduct != Conduct::Answer)
            return report(*this, FAILED_TO_RECEIVE);
        // The card is up before the events go out, so a listener that calls destroyAd() in
        // response finds a card to remove.
        showCard([this] { report(*this, SCREEN_DISMISSED); });
        report(*this, RECEIVED);
        report(*this, SCREEN_PRESENTED);
    });
}

void LocalAdMob::destroyAd()
{
    receive("destroyAd");
    removeCard();
}

bool LocalIAd::isAvailable() const
{
    return receive("isAvailable") == Conduct::Answer;
}

bool LocalIAd::isInterstitialAvailable() const
{
    return receive("isInterstitialAvailable") == Conduct::Answer;
}

void LocalIAd::showInterstitial()
{
    show("showInterstitial", Value::list(), INTERSTITIAL_LOADED, INTERSTITIAL_FAILED, INTERSTITIAL_UNLOADED);
}

void LocalIAd::showBanner(const std::string& position, int style)
{
    show("showBanner", Value::list({position, style}), BANNER_LOADED, BANNER_FAILED, BANNER_ACTION_FINISHED);
}

void LocalIAd::show(const std::string& call, Value args, EventType loaded, EventType failed, EventType closed)
{
    // The event types are copied into the callback because it outlives this call. Any conduct but
    // Answer, garbage included, gives the one failed event and no card.
    answerLater(call, std::move(args), [=, this](Conduct conduct) {
        if (conduct != Conduct::Answer)
            return report(*this, failed);
        showCard([this, closed] { report(*this, closed); });
        report(*this, loaded);
    });
}

void LocalIAd::removeBanner()
{
    receive("removeBanner");
    // Banner and interstitial share the one card, so this takes down whichever is up.
    removeCard();
}

void LocalIAd::cancelBannerAction()
{
    receive("cancelBannerAction");
}

void LocalIAd::cancelInterstitialAction()
{
    receive("cancelInterstitialAction");
}

void LocalIAd::release()
{
    receive("release");
}

} // namespace glisk
