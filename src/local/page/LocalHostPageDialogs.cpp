/*
 * Opens the page's dialogs for the game's requests and carries out what the player accepts.
 * openDialogFor() chooses the content, the effect of accepting and the way to end; ask() shows the
 * dialog, takes the focus from the game and, on either answer, runs the effect if there is one and
 * then the end. Rewards, likes and gifts differ only in what they pass to ask(). Nothing opens
 * until a game is connected.
 */
#include "local/page/LocalHostPage.hpp"

#include "local/Accounts.hpp"
#include "local/StandInDialog.hpp"
#include "local/page/PageDialogs.hpp"
#include "local/server/LocalGameServer.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/io/Url.hpp"
#include "runtime/time/Clock.hpp"

namespace glisk {
namespace {

LocalGameServer& server()
{
    return runtime().state<LocalGameServer>();
}

Accounts& accounts()
{
    return runtime().state<Accounts>();
}

std::string priceText(double price)
{
    const Value& parameters = runtime().settings().launchParameters;
    // With the separator "," and the currency "EUR", 4.5 becomes "4,50 EUR".
    const std::string amount =
        text::replaceAll(fmt::format("{:.2f}", price), ".", parameters["FB_currency_separator"].toString());
    return amount + " " + parameters["FB_user_currency"].toString();
}

} // namespace

bool LocalHostPage::openDialogFor(const std::string& function, const Value& args)
{
    // Copied into the effects below, since they run long after the call and its arguments are
    // gone.
    const std::string first = args.item(0).toString();
    const Action resume = [this] { giveFocusBack(); };
    if (function == "buyItem")
        askForReward(pageDialogs::payment(args.item(1).toInt(), priceText(args.item(3).toNumber())),
                     [this, first] { server().creditCashPack(uid(), first); });
    else if (function == "openOffers")
        askForReward(pageDialogs::offer(), [this] { server().creditOffer(uid()); });
    else if (function == "openSupersonicOffers" || function == "openTokenAdsOffers")
        askForReward(pageDialogs::video(), [this] { server().creditVideo(uid()); });
    else if (function == "showLikeInGame")
        askLike(first == "likeboxGame", args.item(1).toString());
    else if (function == "shareLink")
        ask(pageDialogs::share(url::host(first)), nullptr, resume);
    else if (function == "inviteAll")
        ask(pageDialogs::invite(first), nullptr, resume);
    else if (function == "sendGift")
        askGift(args.item(1).toString());
    else
        return false;
    return true;
}

void LocalHostPage::ask(const PageDialog& content, Action accepted, Action ended)
{
    if (!m_game)
        return;
    // Wraps an effect for one button. An empty effect stands for cancelling, and `ended` follows
    // in both cases.
    const auto answer = [this, ended](const Action& effect) {
        return guarded(this, [this, ended, effect] {
            // Counted down before `ended` runs, because giveFocusBack() does nothing while a
            // dialog is still counted.
            --m_openDialogs;
            try {
                if (effect)
                    effect();
            } catch (const Error& error) {
                // Caught here so that `ended` still runs and the game does not wait for an end
                // that never comes.
                Log::warning("The page cannot do what was accepted: {}", error.what());
            }
            ended();
        });
    };

    const auto dialog = StandInDialog::open(content.symbol);
    dialog->setText("txtTitle", content.title);
    dialog->setText("txtSubject", content.subject);
    dialog->setText("txtMessage", content.message);
    dialog->setText("txtNotice", pageDialogs::notice());
    dialog->addAnswer("pageCancel", pageDialogs::cancelCaption(), answer(nullptr));
    // The conduct is read while the dialog is being built; a later call may change m_conduct
    // before the player clicks.
    dialog->addAnswer("pageAccept", content.accept,
                      answer(m_conduct == Conduct::Answer ? accepted : nullptr));
    // Without a caption there is nothing to accept. Only the cancel button remains, moved to the
    // middle, as the symbol is drawn around its centre.
    if (content.accept.empty()) {
        dialog->content().get("pageAccept")->setVisible(false);
        dialog->content().get("pageCancel")->setX(0);
    }
    ++m_openDialogs;
    m_game->closeGame();
}

void LocalHostPage::askForReward(const PageDialog& dialog, Action credit)
{
    // Calls openGame() directly, even while a section is open, where giveFocusBack() would hold
    // back. m_game holds a value here, since ask() opens nothing without it.
    ask(dialog, std::move(credit), [this] { m_game->openGame(); });
}

void LocalHostPage::askLike(bool gamePage, const std::string& message)
{
    const auto like = [this, gamePage] {
        constexpr const char* GAME = LocalGameServer::GAME_PAGE_ID;
        constexpr const char* MAKER = LocalGameServer::MAKER_PAGE_ID;
        accounts().setLikes(uid(), gamePage ? GAME : MAKER, true);
        // Reports both pages as the accounts now have them, not only the one just liked.
        m_game->onUpdateLikes(accounts().likes(uid(), GAME), accounts().likes(uid(), MAKER));
    };
    ask(pageDialogs::like(gamePage, message), like, [this] { giveFocusBack(); });
}

void LocalHostPage::askGift(const std::string& title)
{
    const std::string sender = uid();
    std::vector<std::string> names;
    std::vector<std::string> uids;
    for (const Account& other : accounts().everyone()) {
        // Players cannot send a gift to themselves.
        if (other.uid != sender) {
            names.push_back(other.name);
            uids.push_back(other.uid);
        }
    }

    // Shared by the two actions: `send` fills it in, and the end reads it. It stays false when the
    // player cancels or the conduct is not Answer, and that is what the game then hears.
    const auto result = std::make_shared<Value>(false);
    const auto send = [=] {
        // The time and the sender form the request's id: 1700000000000 and "7" give
        // "1700000000000_7".
        const std::string request = fmt::format("{}_{}", runtime().clock().epochMillis(), sender);
        *result = Value::map({{"request", request}, {"to", uids}});
    };
    ask(pageDialogs::gift(title, names), send, [this, result] { m_game->onRequestDone(*result); });
}

} // namespace glisk
