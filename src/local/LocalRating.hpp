#pragma once

#include "local/StandIn.hpp"
#include "runtime/outside/AppRating.hpp"

namespace glisk {

/// The service "rating": a dialog with the buttons rateNow, rateLater and rateNever. There is no store to
/// open, so a rating is only recorded. Told to refuse, it cancels; to fail, show() throws; to answer garbage,
/// it reports an outcome that is none of the known ones; to stay silent, it neither opens nor reports.
class LocalRating final : public StandIn, public AppRating
{
public:
    LocalRating() : StandIn("rating") {}

    void setStoreIds(const std::string& android, const std::string& ios) override;
    void setDebugMode(bool on) override;
    void setTexts(Texts texts) override { m_texts = std::move(texts); }
    void setListener(std::function<void(Outcome)> listener) override { m_listener = std::move(listener); }
    void show() override;

private:
    void openDialog();
    void report(Outcome outcome);

    Texts m_texts;
    std::function<void(Outcome)> m_listener;
};

} // namespace glisk
