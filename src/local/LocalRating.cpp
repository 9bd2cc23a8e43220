/*
 * Plays a rating dialog whose answers go to the application's listener. show() turns the conduct
 * into an Error, silence or a posted first outcome, and opens the dialog only for Answer; each of
 * its buttons then ends in report(). An answered run can therefore report twice, such as Displayed
 * and then Later.
 */
#include "local/LocalRating.hpp"

#include "local/StandInDialog.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"

namespace glisk {
namespace {

/// No outcome that the dialog knows.
constexpr auto NONSENSE = static_cast<AppRating::Outcome>(-1);

} // namespace

void LocalRating::setStoreIds(const std::string& android, const std::string& ios)
{
    receive("setStoreIds", Value::list({android, ios}));
}

void LocalRating::setDebugMode(bool on)
{
    receive("setDebugMode", Value::list({on}));
}

void LocalRating::show()
{
    const Conduct conduct = receive("show");
    if (conduct == Conduct::Silent)
        return;
    if (conduct == Conduct::Fail)
        throw Error("the rating dialog cannot open");
    if (conduct == Conduct::Answer)
        openDialog();
    // Silent and Fail have left by now, so the last branch can only be Garbage.
    const Outcome first = conduct == Conduct::Answer   ? Outcome::Displayed
                          : conduct == Conduct::Refuse ? Outcome::Cancelled
                                                       : NONSENSE;
    // Posted rather than called, so show() returns before the listener hears the outcome.
    runtime().post(guarded(this, [this, first] { report(first); }));
}

void LocalRating::openDialog()
{
    const auto dialog = StandInDialog::open("local.RatingDialog");
    dialog->setText("txtTitle", m_texts.title);
    dialog->setText("txtMessage", m_texts.message);
    const auto answer = [this](Outcome outcome) {
        return guarded(this, [this, outcome] { report(outcome); });
    };
    dialog->addAnswer("rateNow", m_texts.rate, answer(Outcome::Rated));
    dialog->addAnswer("rateLater", m_texts.later, answer(Outcome::Later));
    dialog->addAnswer("rateNever", m_texts.decline, answer(Outcome::Declined));
}

void LocalRating::report(Outcome outcome)
{
    // Recorded before the listener runs; the conduct that comes back is not used.
    if (outcome == Outcome::Rated)
        receive("openStore");
    if (const auto listener = m_listener)
        listener(outcome);
}

} // namespace glisk
