#include "local/LocalRating.hpp"

#include "local/StandInDialog.hpp"
#include "runtime/Runtime.hpp"

namespace glisk {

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
    const bool opens = receive("show") == Conduct::Answer;
    if (opens)
        openDialog();
    runtime().post(guarded(this, [this, opens] { report(opens ? Outcome::Displayed : Outcome::Cancelled); }));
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
    if (outcome == Outcome::Rated)
        receive("openStore");
    if (const auto listener = m_listener)
        listener(outcome);
}

} // namespace glisk
