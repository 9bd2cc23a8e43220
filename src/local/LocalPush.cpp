/*
 * Answers push calls on the machine itself. Registering and unregistering are recorded at once and
 * settled later through answerLater(), where the token is set or emptied before the news goes out,
 * so a listener that asks for status() or deviceToken() finds the new state.
 */
#include "local/LocalPush.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/io/Digest.hpp"

namespace glisk {

bool LocalPush::areEnabled() const
{
    // A conduct other than Answer, silence included, reads as switched off.
    return receive("areEnabled") == Conduct::Answer;
}

void LocalPush::registerDevice(const std::string& senderId)
{
    answerLater("register", Value::list({senderId}), [this, senderId](Conduct conduct) {
        tell({PushNews::Kind::Registering});
        // Refuse, Fail and Garbage all end as Failed and leave an earlier token in place.
        if (conduct != Conduct::Answer)
            return tell({PushNews::Kind::Failed, "the device could not be registered"});
        // A data folder is one device, and keeps its token from one start to the next.
        m_token = digest::sha256(senderId + runtime().settings().dataDir);
        tell({PushNews::Kind::Registered});
    });
}

void LocalPush::unregisterDevice()
{
    answerLater("unregister", Value::list(), [this](Conduct conduct) {
        if (conduct != Conduct::Answer)
            return tell({PushNews::Kind::Failed, "the device could not be unregistered"});
        m_token.clear();
        tell({PushNews::Kind::Unregistered});
    });
}

void LocalPush::setBadgeNumber(int number)
{
    receive("setBadgeNumber", Value::list({number}));
}

void LocalPush::tell(const PushNews& news) const
{
    // The copy keeps the function alive while it runs, even if it replaces m_listener through
    // listen().
    if (const auto listener = m_listener)
        listener(news);
}

} // namespace glisk
