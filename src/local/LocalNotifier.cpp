/*
 * Passes each notification call to record(), which notes it and throws when the service is told to
 * refuse or fail. No notification is kept or scheduled here.
 */
#include "local/LocalNotifier.hpp"

#include "runtime/core/Error.hpp"

namespace glisk {

void LocalNotifier::post(const LocalNotification& notification)
{
    record("post", Value::list({notification.id, notification.delay, notification.tickerText,
                                notification.title, notification.body, notification.data}));
}

void LocalNotifier::cancel(int id)
{
    record("cancel", Value::list({id}));
}

void LocalNotifier::cancelAll()
{
    record("cancelAll");
}

void LocalNotifier::setBadgeNumber(int number)
{
    record("setBadgeNumber", Value::list({number}));
}

void LocalNotifier::record(const std::string& call, Value args) const
{
    const Conduct conduct = receive(call, std::move(args));
    // Garbage passes like an answer, since these calls return nothing that could be garbled.
    if (conduct == Conduct::Refuse || conduct == Conduct::Fail)
        throw Error("the notification service did not take \"{}\"", call);
}

} // namespace glisk
