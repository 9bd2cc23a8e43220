#pragma once

#include <functional>
#include <string>

namespace glisk {

/// The platform's dialog that asks for a rating and, if the player agrees, opens the store.
class AppRating
{
public:
    enum class Outcome
    {
        Displayed,
        Cancelled,
        Rated,
        Later,
        Declined
    };

    struct Texts
    {
        std::string title;
        std::string message;
        std::string rate;
        std::string later;
        std::string decline;
    };

    virtual ~AppRating() = default;

    virtual void setStoreIds(const std::string& android, const std::string& ios) = 0;
    /// In debug mode the dialog has no rules of its own about when it may show.
    virtual void setDebugMode(bool on) = 0;
    virtual void setTexts(Texts texts) = 0;
    /// Replaces the listener, which may do so itself; the empty function removes it.
    virtual void setListener(std::function<void(Outcome)> listener) = 0;
    /// Ends in exactly one outcome other than Displayed, or throws Error.
    virtual void show() = 0;
};

} // namespace glisk
