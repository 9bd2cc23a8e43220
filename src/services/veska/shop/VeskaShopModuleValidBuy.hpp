#pragma once

#include "framework/gui/PopUpContentNx.hpp"

namespace glisk {

/// Waits for the server, and then shows a confirmation or an error. The outcome may come at any time: it is
/// kept while the pop-up opens, and shows nothing once that has closed.
class VeskaShopModuleValidBuy : public PopUpContentNx
{
public:
    static constexpr std::string_view SYMBOL = "net.tarvik.veska.shop.VeskaShopModuleValidBuyInstance";

    void valid();
    /// Without a text, it says that the server could not be reached.
    void error(std::optional<std::string> text = {});

    void ready(const Event* event = nullptr) override;

protected:
    /// Fills in the look "ready", which has just been shown.
    virtual void onValidShown(Sprite& /*look*/) {}

private:
    enum class Outcome
    {
        Waiting,
        Valid,
        Error
    };

    void showOutcome();

    Outcome m_outcome = Outcome::Waiting;
    std::string m_errorText;
};

} // namespace glisk
